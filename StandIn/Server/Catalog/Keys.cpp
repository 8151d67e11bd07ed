// Looks rows up by key, and finds those that break one.
#include "StandIn/Server/Catalog/Keys.h"

#include <algorithm>

namespace StandIn::Sql {
namespace {

std::string LookUpSql(const Table& table, const std::vector<ColumnId>& columns) {
    std::string sql = "SELECT rowid FROM " + table.PhysicalName();
    const char* joint = " WHERE c";
    for (const ColumnId column : columns) {
        sql += joint + std::to_string(column) + "=?";
        joint = " AND c";
    }
    return sql;
}

// Rows of `table`, as b, whose `columns` equal the `outer` columns of row a.
std::string MatchSql(const Table& table, const std::vector<ColumnId>& columns, const std::vector<ColumnId>& outer) {
    std::string sql = "SELECT 1 FROM " + table.PhysicalName() + " b WHERE 1";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += " AND b.c" + std::to_string(columns[i]) + "=a.c" + std::to_string(outer[i]);
    return sql;
}

std::string RangeSql(const Table& table) {
    return " FROM " + table.PhysicalName() + " a NOT INDEXED WHERE a.rowid BETWEEN ? AND ?";
}

Row Bounds(RowRange rows) {
    return {Value::Integer(rows.first), Value::Integer(rows.last)};
}

} // namespace

std::vector<RowId> RowsWithKey(Sqlite& storage, const Table& table, const std::vector<ColumnId>& columns,
                               const Row& key) {
    std::vector<RowId> rows;
    for (const Row& row : storage.Run(LookUpSql(table, columns), key))
        rows.push_back(row.front().ToInteger());
    return rows;
}

bool HasKey(Sqlite& storage, const Table& table, const std::vector<ColumnId>& columns, const Row& key) {
    return !storage.Run(LookUpSql(table, columns) + " LIMIT 1", key).empty();
}

void RequireUnique(Sqlite& storage, const Table& table, const Index& index, RowRange rows) {
    const std::string sql = "SELECT 1" + RangeSql(table) + " AND EXISTS (" +
                            MatchSql(table, index.columns, index.columns) + " AND b.rowid<>a.rowid) LIMIT 1";
    if (!storage.Run(sql, Bounds(rows)).empty())
        throw Duplicate(table, index);
}

std::vector<Row> OrphanedKeys(Sqlite& storage, const Table& child, const Index& key, const Table& parent,
                              RowRange rows) {
    std::string sql = "SELECT " + PhysicalNames(key.columns) + RangeSql(child);
    if (!key.notNull)
        for (const ColumnId column : key.columns)
            sql += " AND a.c" + std::to_string(column) + " IS NOT NULL";
    sql += " AND NOT EXISTS (" + MatchSql(parent, key.parentColumns, key.columns) + ")";

    std::vector<Row> orphans = storage.Run(sql, Bounds(rows));
    for (const Row& orphan : orphans)
        if (std::ranges::any_of(orphan, &Value::IsNull))
            throw MissingParent(child, key);
    return orphans;
}

Error Duplicate(const Table& table, const Index& index) {
    if (index.kind == IndexKind::PrimaryKey)
        return {kDuplicatePrimaryKey, "Primary key for table '" + table.name + "' is not unique"};
    return {kUniqueViolated, "Index '" + index.name + "' for table '" + table.name + "' would not be unique"};
}

Error CheckViolated(const Table& table, const Check& check) {
    return {kCheckViolated, "Constraint '" + check.name + "' violated in table '" + table.name + "'"};
}

Error MissingParent(const Table& child, const Index& key) {
    return {kParentRowMissing, "No primary key value for foreign key '" + key.name + "' in table '" + child.name + "'"};
}

Error NullInColumn(const Table& table, const Column& column) {
    return {kNullForbidden, "Column '" + column.name + "' in table '" + table.name + "' cannot be NULL"};
}

} // namespace StandIn::Sql
