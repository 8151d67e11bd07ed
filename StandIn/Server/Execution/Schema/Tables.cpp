// CREATE TABLE, CREATE INDEX and TRUNCATE.
#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql {
namespace {

// Every column is added before the first constraint, so a constraint may name a column defined
// further down. Constraints written on columns go ahead of those written on the table.
void Describe(Table& table, const Ast::CreateTable& statement, const SchemaContext& context) {
    using enum Ast::CreateTable::OnCommit;
    // A table that is not temporary ignores the clause. PreserveRows leaves the table's own
    // setting alone, and what remains besides DeleteRows becomes NotTransactional.
    if (table.IsTemporary() && statement.onCommit != PreserveRows)
        table.onCommit = statement.onCommit == DeleteRows ? CommitAction::DeleteRows : CommitAction::NotTransactional;

    // Holds pointers into the statement, in the order written. For "a INT PRIMARY KEY, b INT
    // REFERENCES t, UNIQUE (b)" that is primary key, foreign key, unique, and the two passes below
    // add primary key, unique, foreign key.
    std::vector<const Ast::Constraint*> constraints;
    for (const Ast::ColumnDefinition& column : statement.columns) {
        Schema::AddColumn(table, column, context);
        for (const Ast::Constraint& constraint : column.constraints)
            constraints.push_back(&constraint);
    }
    for (const Ast::Constraint& constraint : statement.constraints)
        constraints.push_back(&constraint);
    // Foreign keys come last, as they may refer to the table's own keys.
    for (const bool foreign : {false, true})
        for (const Ast::Constraint* constraint : constraints)
            if ((constraint->kind == Ast::Constraint::Kind::ForeignKey) == foreign)
                Schema::AddConstraint(table, *constraint, context);
}

// An index on an expression is one on a computed column, which stays when the index is dropped.
Table WithComputedColumn(Table table, const Ast::IndexColumn& definition, const SchemaContext& context) {
    // Local and global temporary tables are refused here too, as are materialized views.
    if (table.kind != TableKind::Base)
        throw Schema::NotSupported("an index on an expression here");
    if (table.FindColumn(definition.name))
        throw Schema::AlreadyExists(definition.name);
    Column column;
    column.name = definition.name;
    // Checked before the column joins the table, so the expression cannot refer to itself.
    column.type = context.queries.Check(*definition.compute.tree, table, context.environment);
    column.defaultKind = DefaultKind::Computed;
    column.defaultText = definition.compute.text;
    table.AddColumn(std::move(column));
    // The table has to be stored first, because the filling works on the stored version and its
    // last column.
    const TablePtr stored = context.catalog.Put(std::move(table));
    Schema::FillWithDefault(*stored, stored->columns.back(), context);
    // The caller must go on with this copy. Storing its older one later would lose the new column.
    return *stored;
}

Table LocalTable(const std::string& name, const SchemaContext& context) {
    Table table;
    table.kind = TableKind::LocalTemporary;
    table.name = name;
    table.owner = context.user;
    // Only its own connection sees it, and there any routine may use it.
    for (const Right right : {Right::Select, Right::Insert, Right::Delete, Right::Update, Right::References})
        table.grants.push_back({kPublicUser, context.user, right, false, {}});
    return table;
}

} // namespace

// Looks for no namesake itself. Interpreter::HoldTable refuses a name that its holder already has.
TablePtr CreateTemporaryTable(const Ast::CreateTable& statement, const SchemaContext& context) {
    Table table = LocalTable(statement.table.name, context);
    Describe(table, statement, context);
    return context.catalog.CreateTemporaryTable(std::move(table));
}

// Makes the table that a SELECT INTO fills, without any rows yet. A permanent one commits twice on
// the way, so the caller must not be in an atomic block, which CreateTableInto checks.
TablePtr CreateTableFor(const Ast::QualifiedName& name, const std::vector<ResultColumn>& columns, bool temporary,
                        const SchemaContext& context) {
    Table table = temporary ? LocalTable(name.name, context) : Table();
    for (const ResultColumn& source : columns) {
        if (table.FindColumn(source.name))
            throw Schema::AlreadyExists(source.name);
        Column& column = table.AddColumn({});
        column.name = source.name;
        // A bare NULL has no type that a column could keep, so SELECT NULL AS n makes n a
        // SMALLINT.
        column.type = source.type.kind == TypeKind::Null ? Type{TypeKind::SmallInt} : source.type;
    }
    if (temporary)
        return context.catalog.CreateTemporaryTable(std::move(table));

    // Ends the work done so far before the name is checked. If the name is taken, that earlier
    // work therefore stays committed although the statement fails.
    context.catalog.Commit();
    if (Schema::FindNamesake<Table>(name, context))
        throw Schema::AlreadyExists(name.name);
    Schema::Christen(table, name, context);
    const TablePtr stored = context.catalog.Put(std::move(table));
    context.catalog.Commit();
    return stored;
}

void Schema::Run(const Ast::CreateTable& statement, const SchemaContext& context) {
    if (FindNamesake<Table>(statement.table, context)) {
        // The name alone decides. The columns of the existing table are not compared with the
        // statement's.
        if (statement.ifNotExists)
            return;
        throw AlreadyExists(statement.table.name);
    }
    Table table;
    // A local temporary table does not get here through the interpreter, as DefineInSession takes
    // it first. So whatever is not a base table is a global temporary one.
    table.kind = statement.kind == Ast::CreateTable::Kind::Base ? TableKind::Base : TableKind::GlobalTemporary;
    Christen(table, statement.table, context);
    Describe(table, statement, context);
    context.catalog.Put(std::move(table));
}

void Schema::Run(const Ast::CreateIndex& statement, const SchemaContext& context) {
    // A local temporary table hides a catalog table of the same name. Either way the work is done
    // on a copy, which replaces the stored table at the end.
    const TablePtr local = FindLocalTable(statement.table, context);
    Table table = local ? *local : *Get<Table>(Ast::ObjectKind::Table, statement.table, context);
    // Materialized views pass, because they need a unique index before they can be changed to
    // immediate refresh.
    if (table.kind == TableKind::View || table.kind == TableKind::System)
        throw Error({-702, "42W76"}, "Indexes cannot be created on view '" + table.name + "'");
    context.catalog.Require(context.user, table, Right::References);
    if (table.FindIndex(statement.name)) {
        // Comes after the check of rights, so IF NOT EXISTS does not spare a user the References
        // right.
        if (statement.ifNotExists)
            return;
        throw Error(kIndexNameTaken, "Index name '" + statement.name + "' not unique");
    }

    Index index;
    index.id = context.catalog.NewId();
    index.kind = statement.unique ? IndexKind::UniqueIndex : IndexKind::Plain;
    index.name = statement.name;
    for (const Ast::IndexColumn& column : statement.columns) {
        if (column.compute.tree)
            table = WithComputedColumn(std::move(table), column, context);
        // An index keeps column ids, not positions. For (a, b DESC), columns holds the ids of a
        // and b, and descending only that of b.
        index.columns.push_back(table.columns[ColumnPosition(table, column.name)].id);
        if (column.descending)
            index.descending.push_back(index.columns.back());
    }
    table.indexes.push_back(std::move(index));
    StoreAndValidate(table, context);
}

// Runs as a DELETE without a condition, so the query engine treats it like any other. The result,
// with its row count, is dropped here.
void Schema::Run(const Ast::Truncate& statement, const SchemaContext& context) {
    Ast::Delete deletion;
    deletion.target.table = statement.table;
    context.queries.Delete(deletion, context.environment);
}

} // namespace StandIn::Sql
