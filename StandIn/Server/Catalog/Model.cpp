// What the catalogue describes.
#include "StandIn/Server/Catalog/Model.h"

#include <crypt.h>

#include <algorithm>
#include <random>

#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

// `setting` names the method and the salt; a finished hash begins with its own.
std::optional<std::string> Hash(std::string_view password, const std::string& setting) {
    if (password.find('\0') != std::string_view::npos)
        return std::nullopt;
    const auto work = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(std::string(password).c_str(), setting.c_str(), work.get(), sizeof(crypt_data));
    return hash ? std::optional<std::string>(hash) : std::nullopt;
}

} // namespace

bool User::Has(std::string_view authority) const {
    return std::ranges::find(authorities, authority) != authorities.end();
}

bool User::AcceptsPassword(std::string_view password) const {
    return passwordHash && Hash(password, *passwordHash) == passwordHash;
}

void User::SetPassword(std::string_view password) {
    passwordHash = Hash(password, "$5$rounds=1000$" + std::to_string(std::random_device()()));
    if (!passwordHash)
        throw Error({-963, "54W09"}, "Invalid password");
}

bool Index::Covers(ColumnId column) const {
    return std::ranges::find(columns, column) != columns.end();
}

std::string Table::PhysicalName() const {
    return "stored_" + std::to_string(storage);
}

std::optional<std::size_t> Table::FindColumn(std::string_view columnName) const {
    for (std::size_t position = 0; position < columns.size(); ++position)
        if (SameName(columns[position].name, columnName))
            return position;
    return std::nullopt;
}

std::size_t Table::PositionOf(ColumnId column) const {
    const auto found = std::ranges::find(columns, column, &Column::id);
    if (found == columns.end())
        throw Error(kInternalError, "A key of table '" + name + "' has lost a column");
    return static_cast<std::size_t>(found - columns.begin());
}

const Index* Table::PrimaryKey() const {
    const auto found = std::ranges::find(indexes, IndexKind::PrimaryKey, &Index::kind);
    return found == indexes.end() ? nullptr : &*found;
}

const Index* Table::FindIndex(std::string_view indexName) const {
    const auto found =
        std::ranges::find_if(indexes, [&](const Index& index) { return SameName(index.name, indexName); });
    return found == indexes.end() ? nullptr : &*found;
}

Column& Table::AddColumn(Column column) {
    column.id = usedSlots++;
    return columns.emplace_back(std::move(column));
}

} // namespace StandIn::Sql
