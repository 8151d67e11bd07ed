// ALTER TABLE. Each clause changes a copy of the table's description, stores it, and brings the rows into line.
#include <algorithm>
#include <utility>

#include "StandIn/Server/Execution/Schema/Statements.h"
#include "StandIn/Server/Syntax/Parser.h"

namespace StandIn::Sql::Schema {
namespace {

using Alter = Ast::AlterTable;
using ConstraintKind = Ast::Constraint::Kind;

constexpr Code kUnknownConstraint{-929, "52W66"};

Error UnknownConstraint(const std::string& name) {
    return {kUnknownConstraint, "Constraint '" + name + "' not found"};
}

Error ColumnInIndex(const Column& column, const Index& index) {
    return {kColumnInIndex, "Cannot alter column '" + column.name + "', which is in index '" + index.name + "'"};
}

// Foreign keys, primary keys and UNIQUE constraints share the index list with ordinary indexes.
// The two kinds excluded here are the ones that DROP INDEX may remove.
bool IsConstraint(const Index& index) {
    return index.kind != IndexKind::Plain && index.kind != IndexKind::UniqueIndex;
}

// Checks and computed columns are kept as text, which would go on naming a column that is renamed or dropped.
void RequireExpressionsBind(const Table& table, const SchemaContext& context) {
    try {
        for (const Check& check : table.checks)
            context.queries.Check(*ParseCondition(check.condition), table, context.environment);
        for (const Column& column : table.columns)
            if (column.defaultKind == DefaultKind::Computed)
                context.queries.Check(*ParseValue(column.defaultText), table, context.environment);
    } catch (const Error&) {
        throw NotSupported("changing a column that a check or a computed column names");
    }
}

// A check written on a column carries that column's id, and one written on the table carries none,
// so nullopt picks the checks of the table itself.
void DropOwnChecks(Table& table, std::optional<ColumnId> column) {
    std::erase_if(table.checks, [&](const Check& check) { return check.column == column; });
}

// Works in the order column, values, constraints: the rows must hold their default before a
// constraint on the new column is validated against them.
void Apply(const Alter::AddColumn& clause, Table table, const SchemaContext& context) {
    Column& column = AddColumn(table, clause.column, context);
    const bool populated = HighestRowId(context.catalog.Storage(), table) > 0;
    // Relies on the order of DefaultKind: the kinds after Constant produce a value by themselves,
    // while a constant counts only if it is not null. Without a value, a NOT NULL column could not
    // be filled for the existing rows.
    const bool hasValue = column.defaultKind > DefaultKind::Constant || !column.constant.IsNull();
    if (populated && !column.nullable && !hasValue)
        throw Error(kTableNotEmpty, "Table '" + table.name + "' must be empty");

    // The move leaves the reference column unusable, so the code from here on reads the new column
    // from stored, where it is the last one.
    const TablePtr stored = context.catalog.Put(std::move(table));
    if (populated && hasValue)
        FillWithDefault(*stored, stored->columns.back(), context);
    if (clause.column.constraints.empty())
        return;
    // Stored descriptions are shared, so constraints are added to a fresh copy, which then
    // replaces the stored one.
    Table constrained = *stored;
    for (const Ast::Constraint& constraint : clause.column.constraints)
        AddConstraint(constrained, constraint, context);
    StoreAndValidate(constrained, context);
}

void Apply(const Alter::AddConstraint& clause, Table table, const SchemaContext& context) {
    AddConstraint(table, clause.constraint, context);
    StoreAndValidate(table, context);
}

// Refuses a column in a key on either side: the table's own constraints first, then foreign keys
// of other tables that point at it, since the two sides would no longer have the same type. Plain
// and unique indexes do not stand in the way.
void ChangeType(Table& table, Column& column, const Type& type, const SchemaContext& context) {
    for (const Index& index : table.indexes)
        if (IsConstraint(index) && index.Covers(column.id))
            throw ColumnInIndex(column, index);
    for (const TablePtr& child : context.catalog.TablesReferringTo(table.id))
        for (const Index& key : child->indexes)
            if (key.parent == table.id && std::ranges::count(key.parentColumns, column.id))
                throw ColumnInIndex(column, key);
    // The description takes the new type first, and the old one is kept because ConvertRows needs
    // both.
    const Type oldType = std::exchange(column.type, type);
    ConvertRows(table, column, oldType, context);
}

void Apply(const Alter::AlterColumn& clause, Table table, const SchemaContext& context) {
    const Ast::ColumnDefinition& change = clause.column;
    Column& column = table.columns[ColumnPosition(table, change.name)];
    if (change.type || change.nullable)
        RequireNoMaterializedView(table, context);
    // Naming the type the column already has is no change, so it passes even for a key column.
    if (change.type && ResolveType(*change.type) != column.type)
        ChangeType(table, column, ResolveType(*change.type), context);

    // Covers primary keys and UNIQUE constraints. A unique index and a foreign key allow nulls, so
    // neither blocks the change.
    const auto forbidsNull = [&](const Index& index) {
        return index.IsUnique() && IsConstraint(index) && index.Covers(column.id);
    };
    // A key column cannot be made nullable while the key stands.
    if (change.nullable && *change.nullable)
        for (const Index& index : table.indexes)
            if (forbidsNull(index))
                throw ColumnInIndex(column, index);
    // An absent value differs from false: it means that the clause says nothing about nulls, and
    // the column stays as it was.
    if (change.nullable)
        column.nullable = *change.nullable;

    if (change.defaultValue) {
        SetDefault(column, *change.defaultValue, context);
        // Numbering has to take account of the rows already there, which a column that becomes
        // autoincrement only now may have.
        if (column.defaultKind == DefaultKind::AutoIncrement)
            ResumeNumbering(table, column, context);
    }
    if (clause.dropDefault) {
        column.defaultKind = DefaultKind::None;
        column.defaultText.clear();
        column.constant = {};
    }
    // Old checks go before new constraints are added, or a check added by the same clause would be
    // dropped with them.
    if (clause.dropCheck)
        DropOwnChecks(table, column.id);
    for (const Ast::Constraint& constraint : change.constraints)
        AddConstraint(table, constraint, context);
    StoreAndValidate(table, context);
}

void Apply(const Alter::DropColumn& clause, Table table, const SchemaContext& context) {
    // A copy, not a reference, because erasing from the vector below would shift another column
    // into its place while the id and name are still needed.
    const Column column = table.columns[ColumnPosition(table, clause.name)];
    RequireNoMaterializedView(table, context);
    // Stricter than a change of type: an index of any kind that covers the column blocks the drop.
    for (const Index& index : table.indexes)
        if (index.Covers(column.id))
            throw ColumnInIndex(column, index);
    if (table.columns.size() == 1)
        throw NotSupported("dropping a table's only column");

    std::erase_if(table.columns, [&](const Column& other) { return other.id == column.id; });
    // Grants refer to the column by name, so one left behind would apply to a later column of the
    // same name.
    std::erase_if(table.grants, [&](const Grant& grant) { return SameName(grant.column, column.name); });
    DropOwnChecks(table, column.id);
    // Comes after the column's own checks are gone, so that only checks of the table or of other
    // columns, and computed columns, can refuse the drop.
    RequireExpressionsBind(table, context);
    context.catalog.Put(std::move(table));
}

void Apply(const Alter::DropConstraint& clause, Table table, const SchemaContext& context) {
    const auto dropKey = [&](const auto& matches) { return std::erase_if(table.indexes, matches) > 0; };
    const auto named = [&](const auto& constraint) { return SameName(constraint.name, clause.name); };
    if (!clause.kind) {
        // Keys are tried before checks, and the checks are searched only if no key had the name. A
        // plain index of that name is not a constraint and is passed over.
        if (!dropKey([&](const Index& key) { return IsConstraint(key) && named(key); }) &&
            std::erase_if(table.checks, named) == 0)
            throw UnknownConstraint(clause.name);
    } else if (clause.kind == ConstraintKind::PrimaryKey) {
        if (!dropKey([](const Index& key) { return key.kind == IndexKind::PrimaryKey; }))
            throw Error(kNoPrimaryKey, "Table '" + table.name + "' has no primary key");
    } else if (clause.kind == ConstraintKind::ForeignKey) {
        if (!dropKey([&](const Index& key) { return key.kind == IndexKind::ForeignKey && named(key); }))
            throw NotFound(Ast::ObjectKind::ForeignKey, clause.name);
    } else if (clause.kind == ConstraintKind::Unique) {
        // The lists are compared in order, so a constraint on (a, b) is not found by UNIQUE (b,
        // a).
        const std::vector<ColumnId> columns = ColumnIds(table, clause.columns);
        if (!dropKey(
                [&](const Index& key) { return key.kind == IndexKind::UniqueConstraint && key.columns == columns; }))
            throw NotFound(Ast::ObjectKind::Index, table.name + " UNIQUE");
    } else {
        DropOwnChecks(table, std::nullopt);
    }
    // Store first: DropDanglingKeys reads the table from the catalog and must see it without the
    // dropped key. Foreign keys of other tables that relied on that key go with it.
    DropDanglingKeys(context.catalog.Put(std::move(table))->id, context);
}

void RenameTable(Table& table, const std::string& to, const SchemaContext& context) {
    const TablePtr namesake = FindNamesake<Table>({context.catalog.GetUser(table.owner)->name, to}, context);
    // Finding the table itself is no clash, which lets a rename change just the case of the name.
    if (namesake && namesake->id != table.id)
        throw AlreadyExists(to);
    RequireNoMaterializedView(table, context);
    for (const Index& key : table.indexes)
        if (key.onDelete != ReferentialAction::Restrict)
            throw Error({-677, "42W65"}, "Table '" + table.name + "' has a foreign key with a referential action");
    table.name = to;
}

void RenameColumn(Table& table, const std::string& from, const std::string& to, const SchemaContext& context) {
    Column& column = table.columns[ColumnPosition(table, from)];
    if (table.FindColumn(to) && !SameName(from, to))
        throw AlreadyExists(to);
    RequireNoMaterializedView(table, context);
    column.name = to;
    // Grants hold the name and not the id, so without this the rights on the column would be lost.
    // The comparison uses from, as the column already has its new name.
    for (Grant& grant : table.grants)
        if (SameName(grant.column, from))
            grant.column = to;
    // Checked with the new name in place, so an expression that still uses the old one fails to
    // bind and the rename is refused before anything is stored.
    RequireExpressionsBind(table, context);
}

void Apply(const Alter::Rename& clause, Table table, const SchemaContext& context) {
    if (clause.what == Alter::Rename::What::Table)
        RenameTable(table, clause.to, context);
    else
        RenameColumn(table, clause.from, clause.to, context);
    context.catalog.Put(std::move(table));
}

} // namespace

void Run(const Ast::AlterTable& statement, const SchemaContext& context) {
    if (FindLocalTable(statement.table, context))
        throw NotSupported("altering a local temporary table");
    const TablePtr table = GetTableOfKind(Ast::ObjectKind::Table, statement.table, context);
    context.catalog.Require(context.user, *table, Right::Alter);
    // Each clause starts from a new copy of the stored table, so it sees what the clauses before
    // it did. The lookup goes by id because an earlier clause may have renamed the table.
    for (const Alter::Clause& clause : statement.clauses)
        std::visit([&](const auto& change) { Apply(change, *context.catalog.GetTable(table->id), context); }, clause);
}

} // namespace StandIn::Sql::Schema
