// Carries a table's rows through a change of its definition. They are written directly, so no stamp is renewed.
#include <algorithm>

#include "StandIn/Server/Encoding.h"
#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {
namespace {

// A single row is enough to fail, so the query is stepped once and never counts the nulls.
void RequireNoNulls(Sqlite& storage, const Table& table, const Column& column) {
    SqliteStatement nulls(storage,
                          "SELECT 1 FROM " + table.PhysicalName() + " WHERE " + column.PhysicalName() + " IS NULL");
    if (nulls.Step())
        throw NullInColumn(table, column);
}

// A foreign key is tested by looking for child rows without a parent. An index that is neither
// unique nor a foreign key has nothing to violate.
void RequireKeyHolds(const Table& table, const Index& index, Catalog& catalog) {
    if (index.IsUnique())
        RequireUnique(catalog.Storage(), table, index);
    else if (index.kind == IndexKind::ForeignKey &&
             !OrphanedKeys(catalog.Storage(), table, index, *catalog.GetTable(index.parent)).empty())
        throw MissingParent(table, index);
}

void RequireCheckHolds(const Table& table, const Check& check, const SchemaContext& context) {
    const auto evaluator = context.queries.MakeEvaluator(context.environment);
    // SelectSql and SelectedRow must agree on the order of columns. Rows are read one at a time,
    // and the first violation ends the scan.
    SqliteStatement select(context.catalog.Storage(), SelectSql(table));
    while (select.Step())
        if (evaluator->Violates(check.condition, table, SelectedRow(select, table)))
            throw CheckViolated(table, check);
}

} // namespace

void StoreAndValidate(const Table& table, const SchemaContext& context) {
    // The old definition has to be fetched before Put replaces it, since everything below compares
    // the two.
    const TablePtr old = context.catalog.GetTable(table.id);
    const TablePtr stored = context.catalog.Put(table);
    Sqlite& storage = context.catalog.Storage();
    // A computed table or one without rows has nothing that could break the new rules.
    if (stored->IsComputed() || HighestRowId(storage, *stored) == 0)
        return;

    for (const Column& column : stored->columns)
        if (!column.nullable && old->ColumnWithId(column.id).nullable)
            RequireNoNulls(storage, *stored, column);
    for (const Index& index : stored->indexes)
        if (!old->FindIndex(index.name))
            RequireKeyHolds(*stored, index, context.catalog);
    for (const Check& check : stored->checks)
        if (!std::ranges::count(old->checks, check.condition, &Check::condition))
            RequireCheckHolds(*stored, check, context);
}

void FillWithDefault(const Table& table, const Column& column, const SchemaContext& context) {
    Sqlite& storage = context.catalog.Storage();
    // A constant is the same for every row, so one UPDATE without WHERE fills the whole table.
    if (column.defaultKind == DefaultKind::Constant) {
        SqliteStatement(storage, UpdateSql(table, column)).Run({Convert(column.constant, column.type)});
        return;
    }
    const auto evaluator = context.queries.MakeEvaluator(context.environment);
    // The writer works from the definition in the catalogue, so the column must be stored before
    // this is called.
    TableWriter writer(context.catalog, *evaluator, context.catalog.GetTable(table.id));
    const std::size_t position = table.PositionOf(column.id);
    SqliteStatement update(storage, UpdateSql(table, column) + " WHERE rowid=?");
    // Values are made row by row in the order of rowid, so numbers handed out by a default follow
    // the order of the rows.
    for (const Row& row : storage.Run("SELECT rowid FROM " + table.PhysicalName() + " ORDER BY rowid")) {
        if (column.defaultKind == DefaultKind::Computed)
            writer.Recompute(row.front().ToInteger());
        else
            update.Run({Convert(writer.DefaultValue(position), column.type), row.front()});
    }
}

// The column carries the new type already, while the values on disk are still encoded in oldType
// and must be read with it.
void ConvertRows(const Table& table, const Column& column, const Type& oldType, const SchemaContext& context) {
    Sqlite& storage = context.catalog.Storage();
    const bool sameEncoding = SameEncoding(oldType, column.type);
    // Changes are gathered first and written after the scan, because SQLite does not define
    // whether a running SELECT sees rows updated meanwhile.
    std::vector<Row> changes;
    SqliteStatement select(storage, "SELECT " + column.PhysicalName() + ", rowid FROM " + table.PhysicalName());
    while (select.Step()) {
        const Value old = select.Column(0, oldType);
        Value converted = Convert(old, column.type);
        // Nulls need no conversion. A value that stays equal is still rewritten if the two types
        // encode it differently. The pair holds value and rowid, in the order of the two
        // parameters of the UPDATE.
        if (!old.IsNull() && !(sameEncoding && converted == old))
            changes.push_back({std::move(converted), select.Column(1)});
    }
    // If no value changed, no key can have been broken either, so the tests below are skipped as
    // well.
    if (changes.empty())
        return;

    SqliteStatement update(storage, UpdateSql(table, column) + " WHERE rowid=?");
    for (const Row& change : changes)
        update.Run(change);
    // Different values may have become equal.
    for (const Index& index : table.indexes)
        if (index.Covers(column.id))
            RequireKeyHolds(table, index, context.catalog);
}

void ResumeNumbering(const Table& table, const Column& column, const SchemaContext& context) {
    SqliteStatement highest(context.catalog.Storage(),
                            "SELECT max(" + column.PhysicalName() + ") FROM " + table.PhysicalName());
    // An aggregate without GROUP BY gives exactly one row, even for an empty table, so the result
    // of Step needs no test.
    highest.Step();
    // The counter never moves back: with a counter of 5 and a highest value of 12 it becomes 12,
    // and with a counter of 20 it stays 20.
    context.catalog.SetIdentity(
        table, column, std::max(context.catalog.Identity(table, column), highest.Column(0, column.type).ToInteger()));
}

} // namespace StandIn::Sql::Schema
