// The SQLite tables behind the catalogue's.
#include "StandIn/Server/Catalog/Physical.h"

#include <algorithm>

namespace StandIn::Sql {
namespace {

constexpr int kCapacityStep = 16;

std::string SchemaOf(const Table& table) {
    return table.IsTemporary() ? "scratch." : "main.";
}

std::string AllPhysicalNames(const Table& table) {
    std::vector<ColumnId> columns;
    for (const Column& column : table.columns)
        columns.push_back(column.id);
    return PhysicalNames(columns);
}

// Without statistics SQLite would take an index on a flag or a code for as selective as a key.
bool IsSelective(const Table& table, const Index& index) {
    return index.kind != IndexKind::Plain || table.ColumnWithId(index.columns.front()).type.kind > TypeKind::SmallInt;
}

} // namespace

void AttachScratchSpace(Sqlite& storage) {
    storage.Execute("ATTACH ':memory:' AS scratch");
}

int CapacityFor(const Table& table) {
    return (table.usedSlots * 5 / 4 / kCapacityStep + 2) * kCapacityStep;
}

void CreatePhysicalTable(Sqlite& storage, const Table& table) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + SchemaOf(table) + table.PhysicalName();
    for (int slot = 0; slot < table.capacity; ++slot)
        sql += (slot == 0 ? "(c" : ",c") + std::to_string(slot) + " COLLATE NOCASE";
    storage.Execute(sql + ")");
}

void CreatePhysicalIndexes(Sqlite& storage, const Table& table) {
    for (const Index& index : table.indexes) {
        if (!IsSelective(table, index))
            continue;
        const std::string columns = PhysicalNames(index.columns);
        std::string name = table.PhysicalName() + "_" + columns;
        std::ranges::replace(name, ',', '_');
        storage.Run("CREATE INDEX IF NOT EXISTS " + SchemaOf(table) + name + " ON " + table.PhysicalName() + "(" +
                    columns + ")");
    }
}

void MovePhysicalRows(Sqlite& storage, const Table& from, const Table& to) {
    storage.Execute("INSERT INTO " + to.PhysicalName() + "(" + AllPhysicalNames(from) + ") " + SelectSql(from) +
                    " ORDER BY rowid");
    DropPhysicalTable(storage, from);
}

void DropPhysicalTable(Sqlite& storage, const Table& table) {
    storage.Execute("DROP TABLE " + table.PhysicalName());
}

void DeletePhysicalRows(Sqlite& storage, const Table& table) {
    storage.Run("DELETE FROM " + table.PhysicalName());
}

RowId HighestRowId(Sqlite& storage, const Table& table) {
    return storage.Run("SELECT max(rowid) FROM " + table.PhysicalName()).front().front().ToInteger();
}

std::string PhysicalNames(const std::vector<ColumnId>& columns) {
    std::string names;
    for (const ColumnId column : columns)
        names += (names.empty() ? "c" : ",c") + std::to_string(column);
    return names;
}

std::string InsertSql(const Table& table) {
    std::string sql = "INSERT INTO " + table.PhysicalName() + "(" + AllPhysicalNames(table) + ") VALUES (?";
    for (std::size_t count = 1; count < table.columns.size(); ++count)
        sql += ",?";
    return sql + ")";
}

std::string UpdateSql(const Table& table, const Column& column) {
    return "UPDATE " + table.PhysicalName() + " SET " + column.PhysicalName() + "=?";
}

std::string SelectSql(const Table& table) {
    return "SELECT " + AllPhysicalNames(table) + " FROM " + table.PhysicalName();
}

Row SelectedRow(const SqliteStatement& select, const Table& table) {
    Row row;
    for (const Column& column : table.columns)
        row.push_back(select.Column(static_cast<int>(row.size()), column.type));
    return row;
}

} // namespace StandIn::Sql
