// Turns catalogue objects into bytes and back. A change to the fields needs a new kFileFormat in Files.cpp.
#include "StandIn/Server/Catalog/Archive.h"

#include <concepts>

#include "StandIn/Server/Catalog/Model.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

template <class T>
concept Scalar = std::integral<T> || std::is_enum_v<T>;

// One list of fields serves both directions: `x` is const when it is packed.
template <class Archive, class X>
void Fields(Archive& archive, X& x) {
    using T = std::remove_const_t<X>;
    if constexpr (std::derived_from<T, Object>)
        archive(x.id, x.owner, x.name, x.comment, x.grants);

    if constexpr (std::same_as<T, Grant>)
        archive(x.grantee, x.grantor, x.right, x.withGrantOption, x.column);
    else if constexpr (std::same_as<T, Column>)
        archive(x.id, x.name, x.type.kind, x.type.width, x.type.scale, x.type.isUnsigned, x.nullable, x.defaultKind,
                x.defaultText, x.constant, x.comment);
    else if constexpr (std::same_as<T, Index>)
        archive(x.id, x.kind, x.name, x.columns, x.descending, x.comment, x.parent, x.parentColumns, x.onDelete,
                x.checkOnCommit, x.notNull);
    else if constexpr (std::same_as<T, Check>)
        archive(x.name, x.condition, x.column);
    else if constexpr (std::same_as<T, User>)
        archive(x.passwordHash, x.authorities, x.groups, x.options);
    else if constexpr (std::same_as<T, Table>)
        archive(x.kind, x.columns, x.indexes, x.checks, x.onCommit, x.storage, x.capacity, x.usedSlots, x.source,
                x.query, x.creator, x.hidden, x.baseTables, x.initialized);
    else if constexpr (std::same_as<T, Routine>)
        archive(x.isFunction, x.hidden, x.source);
    else if constexpr (std::same_as<T, Event>)
        archive(x.type, x.enabled, x.hidden, x.source);
    else
        archive(x.start, x.increment, x.minimum, x.maximum, x.cycle);
}

// Numbers take seven bits to a byte; the eighth says that more follow.
constexpr unsigned kMoreFollows = 0x80;

class Packer {
public:
    template <class... T>
    void operator()(const T&... fields) {
        (Put(fields), ...);
    }

    std::string bytes;

private:
    template <Scalar T>
    void Put(const T& field) {
        auto number = static_cast<std::uint64_t>(field);
        for (; number >= kMoreFollows; number >>= 7)
            bytes += static_cast<char>(number | kMoreFollows);
        bytes += static_cast<char>(number);
    }
    void Put(const std::string& text) {
        Put(text.size());
        bytes += text;
    }
    void Put(const Value& value) { (*this)(value.Kind(), value.ToText()); }
    void Put(const NameMap<std::string>& map) {
        Put(map.size());
        for (const auto& [name, value] : map)
            (*this)(name, value);
    }
    template <class T>
    void Put(const std::optional<T>& field) {
        Put(field.has_value());
        if (field)
            Put(*field);
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        Put(list.size());
        for (const T& element : list)
            Put(element);
    }
    template <class T>
    void Put(const T& record) {
        Fields(*this, record);
    }
};

class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) : m_rest(bytes) {}

    template <class... T>
    void operator()(T&... fields) {
        (Get(fields), ...);
    }

private:
    std::string_view Take(std::size_t size) {
        if (size > m_rest.size())
            throw Error(kInvalidDatabase, "Specified database is invalid: its catalogue is damaged");
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }
    template <class T>
    T Next() {
        T field{};
        Get(field);
        return field;
    }

    template <Scalar T>
    void Get(T& field) {
        std::uint64_t number = 0;
        std::uint64_t byte = kMoreFollows;
        for (int shift = 0; shift < 64 && (byte & kMoreFollows); shift += 7) {
            byte = static_cast<unsigned char>(Take(1).front());
            number |= (byte & (kMoreFollows - 1)) << shift;
        }
        field = static_cast<T>(number);
    }
    void Get(std::string& text) { text = Take(Next<std::size_t>()); }
    void Get(Value& value) {
        const auto kind = Next<ValueKind>();
        const auto text = Next<std::string>();
        if (kind != ValueKind::Null)
            value = kind == ValueKind::Text ? Value::Text(text) : ParseNumber(text);
    }
    void Get(NameMap<std::string>& map) {
        for (auto count = Next<std::size_t>(); count > 0; --count)
            Get(map[Next<std::string>()]);
    }
    template <class T>
    void Get(std::optional<T>& field) {
        if (Next<bool>())
            field = Next<T>();
    }
    template <class T>
    void Get(std::vector<T>& list) {
        for (auto count = Next<std::size_t>(); count > 0; --count)
            Get(list.emplace_back());
    }
    template <class T>
    void Get(T& record) {
        Fields(*this, record);
    }

    std::string_view m_rest;
};

} // namespace

template <class T>
std::string Pack(const T& object) {
    Packer packer;
    packer(object);
    return std::move(packer.bytes);
}

template <class T>
T Unpack(std::string_view bytes) {
    T object;
    Unpacker{bytes}(object);
    return object;
}

#define INSTANTIATE(T)                                                                                                 \
    template std::string Pack(const T&);                                                                               \
    template T Unpack(std::string_view);
INSTANTIATE(User)
INSTANTIATE(Table)
INSTANTIATE(Routine)
INSTANTIATE(Event)
INSTANTIATE(Sequence)

} // namespace StandIn::Sql
