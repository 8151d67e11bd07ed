// Views and materialized views.
#include <algorithm>
#include <set>

#include "StandIn/Server/Execution/Schema/Statements.h"
#include "StandIn/Server/Syntax/Parser.h"

namespace StandIn::Sql::Schema {
namespace {

constexpr Code kCannotBeImmediate{-1101, "42WCA"};

// The query is bound as view.creator, and errors quote view.name, so both must be set before the
// call.
void DescribeColumns(Table& view, const Ast::CreateView& statement, const SchemaContext& context) {
    const std::vector<ResultColumn> columns =
        context.queries.DescribeView(*statement.query, view.creator, context.environment);
    // A column list has to cover the query exactly: v(a, b) AS SELECT 1 has two names for one
    // column and fails.
    if (!statement.columns.empty() && statement.columns.size() != columns.size())
        throw Error(kColumnCountDiffers, "Number of columns does not match SELECT");

    view.columns.clear();
    view.usedSlots = 0;
    for (std::size_t position = 0; position < columns.size(); ++position) {
        Column column;
        column.name = statement.columns.empty() ? columns[position].name : statement.columns[position];
        column.type = columns[position].type;
        // Only the final name counts, so a query column without a name is fine when the
        // statement's list supplies one. Positions in the message start at 1.
        if (column.name.empty())
            throw Error(kUnnamedColumn,
                        "View '" + view.name + "' has no name for column " + std::to_string(position + 1));
        // Not -110, which would pass for a view that exists already.
        if (view.FindColumn(column.name))
            throw Error(kAmbiguousColumn, "View '" + view.name + "' has two columns named '" + column.name + "'");
        view.AddColumn(std::move(column));
    }
}

// Walks joins from left to right and notes the id of each named table. A name that the catalog
// does not find adds nothing instead of failing, and a table joined to itself is listed twice.
void CollectBaseTables(const Ast::TableRef& source, Table& view, const SchemaContext& context) {
    if (const auto* join = std::get_if<Ast::Join>(&source.node)) {
        CollectBaseTables(*join->left, view, context);
        CollectBaseTables(*join->right, view, context);
    } else if (const auto* named = std::get_if<Ast::NamedTable>(&source.node)) {
        if (const TablePtr table = context.catalog.Find<Table>(named->table.owner, named->table.name, context.user))
            view.baseTables.push_back(table->id);
    }
}

// Goes through the operands of a set operation in order, so SELECT ... FROM a UNION SELECT ...
// FROM b JOIN c lists a, b, c.
void CollectBaseTables(const Ast::Query& query, Table& view, const SchemaContext& context) {
    if (const auto* operation = std::get_if<Ast::SetOperation>(&query.body)) {
        CollectBaseTables(*operation->first, view, context);
        for (const Ast::SetOperation::Operand& operand : operation->rest)
            CollectBaseTables(*operand.query, view, context);
    } else {
        for (const Ast::TableRefPtr& source : std::get<Ast::Select>(query.body).from)
            CollectBaseTables(*source, view, context);
    }
}

// The rows are not kept, but a refresh fails where storing them would.
void TryRefresh(const Table& view, const SchemaContext& context) {
    // A view keeps the text of its query and no tree, so each refresh parses it again.
    std::vector<Row> rows = context.queries.Select(*ParseQuery(view.query), context.environment).rows;
    for (const Index& index : view.indexes) {
        if (!index.IsUnique())
            continue;
        // Compares the indexed columns alone, so rows that agree in them are equal to the set
        // whatever else they hold. With an index on a, the rows (1, 'x') and (1, 'y') collide, and
        // the second insert reports the duplicate. Descending columns need no care, since only
        // equality matters.
        const auto less = [&](const Row* left, const Row* right) {
            for (const ColumnId column : index.columns)
                if (const int order = Compare((*left)[view.PositionOf(column)], (*right)[view.PositionOf(column)]))
                    return order < 0;
            return false;
        };
        std::set<const Row*, decltype(less)> seen(less);
        for (const Row& row : rows)
            if (!seen.insert(&row).second)
                throw Duplicate(view, index);
    }
}

} // namespace

void Run(const Ast::CreateView& statement, const SchemaContext& context) {
    // ALTER asks for an existing view, whereas the other modes may find nothing and then make a
    // new one.
    const TablePtr old = statement.mode == Ast::CreateMode::Alter
                             ? GetTableOfKind(Ast::ObjectKind::View, statement.view, context)
                             : FindNamesake<Table>(statement.view, context);
    Table view;
    if (old) {
        // A plain CREATE fails on any namesake. The other modes replace only a plain view by a
        // plain view, never a table or a materialized view.
        if (statement.mode == Ast::CreateMode::Create || statement.materialized || old->kind != TableKind::View)
            throw AlreadyExists(statement.view.name);
        RequireOwner(*old, context);
        // Carries over just the Object part. What Table adds to it is built anew from the
        // statement.
        static_cast<Object&>(view) = *old;
        // Gone while the new query is bound, so that it cannot name itself.
        context.catalog.Remove(*old);
    } else {
        Christen(view, statement.view, context);
    }
    view.kind = statement.materialized ? TableKind::MaterializedView : TableKind::View;
    view.source = statement.source;
    view.query = statement.queryText;
    view.creator = context.user;
    DescribeColumns(view, statement, context);
    if (statement.materialized) {
        // Without a refresh the view counts as empty of data, and only in this state does
        // AlterMaterializedView accept a change to immediate.
        view.initialized = false;
        CollectBaseTables(*statement.query, view, context);
    }
    // Stored last, so a new view is not in the catalog either while its own query is bound.
    context.catalog.Put(std::move(view));
}

// The order that works is to create the view, give it a unique index, change it to immediate and
// then refresh it. Once a refresh has set initialized, the change to immediate is refused.
void AlterMaterializedView(Table view, Ast::AlterObject::Action action, const SchemaContext& context) {
    using Action = Ast::AlterObject::Action;
    if (action == Action::Refresh) {
        TryRefresh(view, context);
        // Reached only if TryRefresh did not throw, so a failed refresh leaves the stored view as
        // it was.
        view.initialized = true;
        context.catalog.Put(std::move(view));
    } else if (action != Action::ImmediateRefresh) {
        throw NotSupported("this change to a materialized view");
    } else if (view.initialized || std::ranges::none_of(view.indexes, &Index::IsUnique)) {
        throw Error(kCannotBeImmediate, "Materialized view '" + view.name +
                                            "' needs a unique index and no refresh yet to be changed to immediate");
    }
}

} // namespace StandIn::Sql::Schema
