// Finds, stores and removes the catalogue's objects, and decides who may use them.
#include "StandIn/Server/Catalog/Catalog.h"

#include <algorithm>

#include "StandIn/Server/Catalog/Archive.h"
#include "StandIn/Server/Catalog/Physical.h"
#include "StandIn/Server/Catalog/State.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

constexpr Code kSequenceExhausted{-1366, "42WK6"};

} // namespace

Sqlite& Catalog::Storage() {
    return *m_state->storage;
}

std::uint64_t Catalog::Generation() const {
    return m_state->generation;
}

UserPtr Catalog::FindUser(std::string_view name) const {
    const Shelf<User>& users = m_state->ShelfOf<User>();
    const auto found = users.byName.find(name);
    return found == users.byName.end() || found->second.empty() ? nullptr : users.Get(*found->second.begin());
}

UserPtr Catalog::GetUser(std::string_view name) const {
    if (UserPtr user = FindUser(name))
        return user;
    throw Error(kUnknownUser, "User ID '" + std::string(name) + "' does not exist");
}

UserPtr Catalog::GetUser(UserId id) const {
    if (UserPtr user = m_state->ShelfOf<User>().Get(id))
        return user;
    throw Error(kUnknownUser, "User number " + std::to_string(id) + " does not exist");
}

bool Catalog::IsMember(UserId user, UserId group) const {
    std::vector<UserId> reached{user, kPublicUser};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        if (reached[next] == group)
            return true;
        if (const UserPtr member = m_state->ShelfOf<User>().Get(reached[next]))
            for (const UserId parent : member->groups)
                if (std::ranges::find(reached, parent) == reached.end())
                    reached.push_back(parent);
    }
    return false;
}

bool Catalog::IsAdministrator(UserId user) const {
    return GetUser(user)->Has("DBA");
}

std::optional<std::string> Catalog::Option(UserId user, std::string_view name) const {
    for (const UserId holder : {user, kPublicUser}) {
        const UserPtr settings = GetUser(holder);
        if (const auto found = settings->options.find(name); found != settings->options.end())
            return found->second;
    }
    return std::nullopt;
}

template <class T>
std::shared_ptr<const T> Catalog::Find(std::string_view owner, std::string_view name, UserId user) const {
    const Shelf<T>& shelf = m_state->ShelfOf<T>();
    const auto namesakes = shelf.byName.find(name);
    const UserPtr namedOwner = owner.empty() ? nullptr : FindUser(owner);
    if (namesakes == shelf.byName.end() || (!owner.empty() && !namedOwner))
        return nullptr;

    std::vector<std::shared_ptr<const T>> visible;
    for (const ObjectId id : namesakes->second) {
        std::shared_ptr<const T> object = shelf.Get(id);
        if (object->owner == (namedOwner ? namedOwner->id : user))
            return object;
        // An event's name is unique in the database, so it is found whoever asks and whichever owner is named.
        if (std::is_same_v<T, Event> || (!namedOwner && IsMember(user, object->owner)))
            visible.push_back(std::move(object));
    }
    if (visible.size() > 1)
        throw Error(kAmbiguousName, "Name '" + std::string(name) + "' is ambiguous");
    return visible.empty() ? nullptr : visible.front();
}

TablePtr Catalog::GetTable(std::string_view owner, std::string_view name, UserId user) const {
    if (TablePtr table = Find<Table>(owner, name, user))
        return table;
    throw Error(kUnknownTable, "Table '" + std::string(name) + "' not found");
}

TablePtr Catalog::GetTable(ObjectId id) const {
    return m_state->TableWithId(id);
}

TablePtr Catalog::State::TableWithId(ObjectId id) {
    const auto temporary = temporaries->live.find(id);
    return temporary == temporaries->live.end() ? ShelfOf<Table>().Get(id) : temporary->second.table;
}

template <class T>
std::vector<std::shared_ptr<const T>> Catalog::All() const {
    std::vector<std::shared_ptr<const T>> objects;
    for (const auto& [id, object] : m_state->ShelfOf<T>().byId)
        objects.push_back(object);
    return objects;
}

std::vector<TablePtr> Catalog::TablesReferringTo(ObjectId parent) const {
    std::vector<TablePtr> children;
    for (const auto& [id, table] : m_state->ShelfOf<Table>().byId)
        if (std::ranges::find(table->indexes, parent, &Index::parent) != table->indexes.end())
            children.push_back(table);
    return children;
}

bool Catalog::Allows(UserId user, const Object& object, Right right, std::string_view column) const {
    if (object.owner == user || IsAdministrator(user))
        return true;
    return std::ranges::any_of(object.grants, [&](const Grant& grant) {
        return grant.right == right && (grant.column.empty() || SameName(grant.column, column)) &&
               IsMember(user, grant.grantee);
    });
}

void Catalog::Require(UserId user, const Object& object, Right right, std::string_view column) const {
    if (!Allows(user, object, right, column))
        throw Error(kPermissionDenied, "Permission denied: you do not have permission to use \"" + object.name + "\"");
}

void Catalog::State::SetCounter(CounterKey key, std::int64_t value) {
    counters[key] = value;
    unsavedCounters.insert(key);
}

ObjectId Catalog::NewId() {
    const ObjectId id = m_state->counters[kLastIdCounter] + 1;
    m_state->SetCounter(kLastIdCounter, id);
    return id;
}

std::int64_t Catalog::NextValue(const Sequence& sequence) {
    std::int64_t next = sequence.start;
    const auto current = m_state->counters.find({sequence.id, 0});
    if (current != m_state->counters.end() && (__builtin_add_overflow(current->second, sequence.increment, &next) ||
                                               next < sequence.minimum || next > sequence.maximum)) {
        if (!sequence.cycle)
            throw Error(kSequenceExhausted, "Sequence '" + sequence.name + "' has no more values");
        next = sequence.increment > 0 ? sequence.minimum : sequence.maximum;
    }
    m_state->SetCounter({sequence.id, 0}, next);
    return next;
}

std::int64_t Catalog::Identity(const Table& table, const Column& column) const {
    const auto& counters = table.IsTemporary() ? m_state->temporaries->identities : m_state->counters;
    const auto found = counters.find({table.id, column.id});
    return found == counters.end() ? 0 : found->second;
}

void Catalog::SetIdentity(const Table& table, const Column& column, std::int64_t value) {
    if (table.IsTemporary())
        m_state->temporaries->identities[{table.id, column.id}] = value;
    else
        m_state->SetCounter({table.id, column.id}, value);
}

TablePtr Catalog::CreateTemporaryTable(Table table) {
    TemporaryTables& temporaries = *m_state->temporaries;
    table.kind = TableKind::LocalTemporary;
    table.id = table.storage = NewId();
    table.capacity = CapacityFor(table);
    if (auto spare = temporaries.spareStorage.extract(table.capacity))
        table.storage = spare.mapped();
    CreatePhysicalTable(Storage(), table);
    DeletePhysicalRows(Storage(), table);

    const auto stored = std::make_shared<const Table>(std::move(table));
    temporaries.live[stored->id] = {stored, ++m_state->generation};
    return {stored.get(), [stored, owner = m_state->temporaries](const Table*) {
                owner->live.erase(stored->id);
                owner->spareStorage.emplace(stored->capacity, stored->storage);
                std::erase_if(owner->identities, [&](const auto& entry) { return entry.first.first == stored->id; });
            }};
}

template <class T>
std::shared_ptr<const T> Catalog::Put(T object) {
    Shelf<T>& shelf = m_state->ShelfOf<T>();
    const ObjectId id = object.id;
    ++m_state->generation;

    if constexpr (std::is_same_v<T, Table>) {
        const TablePtr old = GetTable(id);
        if (old) {
            object.storage = old->storage;
            object.capacity = old->capacity;
        }
        if (!object.IsComputed() && object.usedSlots > object.capacity) {
            object.storage = NewId();
            object.capacity = CapacityFor(object);
            CreatePhysicalTable(Storage(), object);
            if (old)
                MovePhysicalRows(Storage(), *old, object);
        }
        const bool newKeys = old && (old->storage != object.storage || old->indexes.size() < object.indexes.size());
        if (newKeys && !object.IsComputed() && HighestRowId(Storage(), object) >= kRowsWorthIndexing)
            CreatePhysicalIndexes(Storage(), object);
        if (object.kind == TableKind::LocalTemporary)
            return m_state->temporaries->live.at(id).table = std::make_shared<const Table>(std::move(object));
    }

    Storage().Run(std::string("REPLACE INTO ") + kShelfName<T> + " VALUES (?, ?)",
                  {Value::Integer(id), Value::Binary(Pack(object))});
    m_state->undo.push_back([&shelf, id, old = shelf.Get(id)] { shelf.Set(id, old); });
    shelf.Set(id, std::make_shared<const T>(std::move(object)));
    return shelf.Get(id);
}

template <class T>
void Catalog::Remove(const T& object) {
    Shelf<T>& shelf = m_state->ShelfOf<T>();
    const std::shared_ptr<const T> old = shelf.Get(object.id);
    ++m_state->generation;
    if constexpr (std::is_same_v<T, Table>)
        if (!old->IsComputed())
            DropPhysicalTable(Storage(), *old);

    Storage().Run(std::string("DELETE FROM ") + kShelfName<T> + " WHERE id=?", {Value::Integer(old->id)});
    m_state->undo.push_back([&shelf, old] { shelf.Set(old->id, old); });
    shelf.Set(old->id, nullptr);
}

#define INSTANTIATE(T)                                                                                                 \
    template std::shared_ptr<const T> Catalog::Find(std::string_view, std::string_view, UserId) const;                 \
    template std::vector<std::shared_ptr<const T>> Catalog::All() const;                                               \
    template std::shared_ptr<const T> Catalog::Put(T);                                                                 \
    template void Catalog::Remove(const T&);
INSTANTIATE(User)
INSTANTIATE(Table)
INSTANTIATE(Routine)
INSTANTIATE(Event)
INSTANTIATE(Sequence)

} // namespace StandIn::Sql
