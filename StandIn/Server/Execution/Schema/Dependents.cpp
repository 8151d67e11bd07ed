// What depends on a table: materialized views, which block a change, and foreign keys, which go with their key.
#include <algorithm>

#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {

// Materialized views are kept as tables that list the ids of their base tables, so all tables are
// searched. The first match is the one named in the error.
void RequireNoMaterializedView(const Table& table, const SchemaContext& context) {
    for (const TablePtr& view : context.catalog.All<Table>())
        if (std::ranges::count(view->baseTables, table.id))
            throw Error({-1037, "42WB1"}, "Cannot alter table '" + table.name + "' because materialized view '" +
                                              view->name + "' depends on it");
}

// Call this after the table has been stored or removed. If it is gone, every key that points to it
// dangles; otherwise a key survives while some unique index still has its columns.
void DropDanglingKeys(ObjectId table, const SchemaContext& context) {
    const TablePtr parent = context.catalog.GetTable(table);
    for (const TablePtr& stored : context.catalog.TablesReferringTo(table)) {
        Table child = *stored;
        const auto dangles = [&](const Index& key) {
            return key.parent == table && !(parent && FindUniqueKey(*parent, key.parentColumns));
        };
        if (std::erase_if(child.indexes, dangles) > 0)
            context.catalog.Put(std::move(child));
    }
}

// Order is ignored, so a key on (a, b) serves columns (b, a), but not a alone. The pointer leads
// into the given table.
const Index* FindUniqueKey(const Table& table, const std::vector<ColumnId>& columns) {
    for (const Index& index : table.indexes)
        if (index.IsUnique() && std::ranges::is_permutation(index.columns, columns))
            return &index;
    return nullptr;
}

} // namespace StandIn::Sql::Schema
