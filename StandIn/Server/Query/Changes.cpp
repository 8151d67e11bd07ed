// Binds and runs INSERT, UPDATE and DELETE.
#include "StandIn/Server/Query/Changes.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

// A change runs in two phases. BindChange looks up tables, checks rights and columns, and lowers
// values and row searches into terms and relations; the function it returns runs these later and
// hands the rows to a TableWriter. UPDATE and DELETE share one path: the FROM text is bound, the
// target's rowid is added as the last column, and the rows found are read in full before the first
// is written. The returned functions keep a reference to the binder, and for INSERT and UPDATE
// also to the statement, so these must outlive them.
bool IsDefault(const Ast::Expr& value) {
    return std::holds_alternative<Ast::DefaultValue>(value.node);
}

// Descends through joins, left side first. Other kinds of table reference are passed over, so a
// name inside a derived table never counts as the target.
void CollectNamedTables(const Ast::TableRef& item, std::vector<const Ast::NamedTable*>& tables) {
    if (const auto* named = std::get_if<Ast::NamedTable>(&item.node)) {
        tables.push_back(named);
    } else if (const auto* join = std::get_if<Ast::Join>(&item.node)) {
        CollectNamedTables(*join->left, tables);
        CollectNamedTables(*join->right, tables);
    }
}

const std::string& CorrelationName(const Ast::NamedTable& table) {
    return table.alias.empty() ? table.table.name : table.alias;
}

// The correlation name under which FROM has the target of an UPDATE or DELETE; empty if it does not have it.
// A target without an alias must not name a table that FROM has only under an alias.
std::string NameInFrom(const Ast::NamedTable& target, const std::vector<Ast::TableRefPtr>& from) {
    std::vector<const Ast::NamedTable*> tables;
    for (const Ast::TableRefPtr& item : from)
        CollectNamedTables(*item, tables);
    if (std::ranges::any_of(tables,
                            [&](auto* table) { return SameName(CorrelationName(*table), CorrelationName(target)); }))
        return CorrelationName(target);
    // The server would take a target named otherwise for a second instance of the table and join it to every row.
    if (target.alias.empty() &&
        std::ranges::any_of(tables, [&](auto* table) { return SameName(table->table.name, target.table.name); }))
        throw Error(kSyntaxError, "Give '" + target.table.name + "' the same correlation name as in FROM");
    // Tells BindTables to put the target itself in front of the FROM list.
    return "";
}

// Call this once FROM is bound. A source with no stored table behind it is refused just like an
// unknown name. BindChange compares the results by address to tell two sources apart.
const Source& TargetIn(const Scope& scope, const std::string& name) {
    const Source* source = scope.FindSource(name);
    if (!source || !source->table)
        throw Error(kNotUpdatable, "'" + name + "' is no table that the statement can change");
    return *source;
}

// Binds the tables of an UPDATE or DELETE as the FROM clause of `core`, and gives the one that changes.
const Source& BindTables(Binder& binder, const Ast::NamedTable& target, const std::vector<Ast::TableRefPtr>& from,
                         Scope& scope, SelectCore& core) {
    std::string name = NameInFrom(target, from);
    core.clauses = " FROM ";
    if (name.empty()) {
        name = CorrelationName(target);
        // The comma is added only if more tables follow, as BindFrom then continues the same list.
        core.clauses += binder.AddStoredTable(binder.FindTable(target.table), name, scope) + (from.empty() ? "" : ", ");
    }
    core.clauses += binder.BindFrom(from, scope);
    return TargetIn(scope, name);
}

// An UPDATE of a join changes the table that its first assignment belongs to.
const Source& BindTables(Binder& binder, const Ast::Update& statement, Scope& scope, SelectCore& core) {
    if (const auto* named = std::get_if<Ast::NamedTable>(&statement.target->node))
        return BindTables(binder, *named, statement.from, scope, core);
    // The join goes first in a copy of the list, because the statement is const and is still
    // needed when the change runs.
    std::vector<Ast::TableRefPtr> from = statement.from;
    from.insert(from.begin(), statement.target);
    core.clauses = " FROM " + binder.BindFrom(from, scope);
    const Ast::Name& column = statement.assignments[0].column;
    if (!scope.FindColumn(column))
        scope.ThrowUnknown(column);
    // For an unqualified column, the first source with a stored table that has it wins: if only
    // the second table of a join has "y", then SET y = 1 changes that second table. A qualifier,
    // as in b.y, decides by itself.
    const auto owner = std::ranges::find_if(
        scope.sources, [&](const Source& source) { return source.table && source.table->FindColumn(column.name); });
    return TargetIn(scope, column.table.empty() && owner != scope.sources.end() ? owner->name : column.table);
}

// The query that reads the target's rowid, after the values that `core` has already.
template <class Statement>
Relation ReadTargetRows(Binder& binder, const Statement& statement, SelectCore core, const Source& target,
                        const Scope& scope) {
    // The rowid must stay the last item, because WriteTargetRows takes it off the end of each row.
    core.items.push_back(RowIdOf(target));
    core.names.resize(core.items.size());
    core.clauses += binder.WhereClause(statement.where, scope);
    return binder.Finish(std::move(core), {binder.BindSortKeys(statement.orderBy, scope), statement.top});
}

// Calls `write` once for each row of the target, however often a join has found it.
ChangeResult WriteTargetRows(TableWriter& writer, std::vector<Row> rows, const auto& write) {
    // The rowids already written. For rows with the ids 5, 5, null and 7, `write` runs for 5, with
    // the values of its first row, and for 7, and the count is 2.
    std::unordered_set<RowId> done;
    for (Row& row : rows) {
        const Value id = row.back();
        row.pop_back();
        // The id is null where an outer join found no row of the target, so there is nothing to
        // change.
        if (!id.IsNull() && done.insert(id.ToInteger()).second)
            write(id.ToInteger(), row);
    }
    writer.Finish();
    return {std::ssize(done), std::nullopt};
}

ChangeResult WriteNewRows(TableWriter& writer, const std::vector<Row>& rows, Ast::Insert::OnExisting onExisting) {
    using enum Ast::Insert::OnExisting;
    std::int64_t count = 0;
    for (const Row& row : rows) {
        // Without an ON EXISTING choice no lookup is made, and the row goes straight to Insert.
        const auto existing = onExisting == Unspecified ? std::nullopt : writer.FindExisting(row);
        if (existing && onExisting == Skip)
            continue;
        if (existing && onExisting == Update)
            writer.Update(*existing, row);
        else
            writer.Insert(row);
        // Skipped rows do not count, updated ones do: of three rows with one existing, Skip gives
        // 2 and Update gives 3.
        ++count;
    }
    writer.Finish();
    return {count, writer.LastIdentity()};
}

} // namespace

// The rights come before the kind of table, so a caller without the right to a view gets that
// error first. UPDATE is checked column by column, the other rights once for the whole table.
void RequireWritable(const Binder& binder, const Table& table, Right right, const Positions& columns) {
    if (table.kind == TableKind::LocalTemporary)
        return;
    if (right != Right::Update)
        binder.Require(table, right);
    for (std::size_t i = 0; right == Right::Update && i < columns.size(); ++i)
        binder.Require(table, right, table.columns[columns[i]].name);
    if (table.kind != TableKind::Base && table.kind != TableKind::GlobalTemporary)
        throw Error(kNotUpdatable, "View '" + table.name + "' cannot be changed");
}

// No names means all columns in table order. For a table (a, b, c), the names (c, a) give {2, 0},
// and values must follow that order.
Positions PositionsIn(const Table& table, const Ast::Names& columns) {
    Positions positions(columns.empty() ? table.columns.size() : 0);
    std::iota(positions.begin(), positions.end(), 0);
    for (const std::string& column : columns) {
        const std::size_t position = PositionIn(table, column);
        if (std::ranges::count(positions, position) > 0)
            throw Error(kSyntaxError, "Column '" + column + "' is named twice");
        positions.push_back(position);
    }
    return positions;
}

void RequireValueCount(const Table& table, const Positions& columns, std::size_t count) {
    if (columns.size() != count)
        throw Error(kWrongValueCount, "Wrong number of values for '" + table.name + "': " + std::to_string(count) +
                                          " for " + std::to_string(columns.size()) + " columns");
}

// The source's name must qualify the rowid, since each stored table in a join has its own.
TermPtr RowIdOf(const Source& source) {
    return MakeColumn("", kBigInt, source.sqlName + ".rowid");
}

Change BindChange(Binder& binder, const Ast::Insert& statement) {
    const TablePtr table = binder.FindTable(statement.table);
    RequireWritable(binder, *table, Right::Insert);
    Positions columns = PositionsIn(*table, statement.columns);
    // An existing row is recognized by its primary key, so without one the choice could not be
    // carried out.
    if (statement.onExisting != Ast::Insert::OnExisting::Unspecified && !table->PrimaryKey())
        throw Error(kNoPrimaryKey, "Table '" + table->name + "' has no primary key");

    Relation source;
    std::vector<Terms> rows; // null stands for DEFAULT
    if (statement.query) {
        source = binder.BindQuery(*statement.query);
        // With AUTO NAME the query's own column names choose the target columns, in place of the
        // statement's list.
        if (statement.autoName) {
            Ast::Names names;
            std::ranges::transform(source.columns, std::back_inserter(names), &ResultColumn::name);
            columns = PositionsIn(*table, names);
        }
        RequireValueCount(*table, columns, source.columns.size());
    }
    for (const Ast::Exprs& values : statement.rows) {
        // An empty row names no columns, so its count of 0 has to match an empty list.
        if (values.empty())
            columns.clear();
        RequireValueCount(*table, columns, values.size());
        Terms& row = rows.emplace_back();
        // The empty scope means that a value in VALUES cannot refer to a column.
        for (const Ast::ExprPtr& value : values)
            row.push_back(IsDefault(*value) ? nullptr : binder.BindPlain(*value, Scope()));
    }

    return [=, &binder, &statement](Runner& runner, Evaluator& evaluator) {
        // The query is read to its end before any row is written, so an INSERT from its own table
        // does not meet its new rows.
        std::vector<Row> values = statement.query ? runner.Run(binder.GetPlan(), source) : std::vector<Row>();
        TableWriter writer(runner.GetCatalog(), evaluator, table, columns);
        for (const Terms& terms : rows) {
            Row& row = values.emplace_back();
            // The row's size is the index of the value being added. With the columns {2, 0} and
            // the terms 5 and DEFAULT, the second step has size 1 and asks for the default of
            // column 0.
            for (const TermPtr& term : terms)
                row.push_back(term ? runner.Run(binder.GetPlan(), term) : writer.InsertedDefault(columns[row.size()]));
        }
        return WriteNewRows(writer, values, statement.onExisting);
    };
}

Change BindChange(Binder& binder, const Ast::Update& statement) {
    Scope scope;
    SelectCore core;
    const Source& target = BindTables(binder, statement, scope, core);
    const TablePtr table = target.table;

    Ast::Names names;
    for (const auto& [column, value] : statement.assignments) {
        if (!column.table.empty() && &TargetIn(scope, column.table) != &target)
            throw Error(kNotImplemented, "Updating several tables at once is not implemented");
        names.push_back(column.name);
        // DEFAULT gets a null as placeholder, which keeps one value per assignment and in the same
        // order.
        core.items.push_back(IsDefault(*value) ? MakeConstant(Value()) : binder.BindPlain(*value, scope));
    }
    const Positions columns = PositionsIn(*table, names);
    // This has to wait for the positions, because the right is checked for each assigned column.
    RequireWritable(binder, *table, Right::Update, columns);
    const Relation rows = ReadTargetRows(binder, statement, std::move(core), target, scope);

    return [=, &binder, &statement](Runner& runner, Evaluator& evaluator) {
        std::vector<Row> found = runner.Run(binder.GetPlan(), rows);
        TableWriter writer(runner.GetCatalog(), evaluator, table, columns);
        return WriteTargetRows(writer, std::move(found), [&](RowId id, Row& values) {
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // Replaces the placeholders at run time. SET a = a + 1, b = DEFAULT reads a + 1,
                // null and the rowid; the rowid is gone by now, and the null at index 1 becomes
                // the default of b.
                if (IsDefault(*statement.assignments[i].value))
                    values[i] = writer.DefaultValue(columns[i]);
            }
            writer.Update(id, values);
        });
    };
}

Change BindChange(Binder& binder, const Ast::Delete& statement) {
    Scope scope;
    SelectCore core;
    const Source& target = BindTables(binder, statement.target, statement.from, scope, core);
    RequireWritable(binder, *target.table, Right::Delete);
    // No values are selected, so each row holds the rowid alone.
    const Relation rows = ReadTargetRows(binder, statement, std::move(core), target, scope);

    // Copies the table pointer, because `target` refers into the local scope, which ends with this
    // call.
    return [&binder, rows, table = target.table](Runner& runner, Evaluator& evaluator) {
        std::vector<Row> found = runner.Run(binder.GetPlan(), rows);
        TableWriter writer(runner.GetCatalog(), evaluator, table);
        return WriteTargetRows(writer, std::move(found), [&](RowId id, const Row&) { writer.Delete(id); });
    };
}

} // namespace StandIn::Sql
