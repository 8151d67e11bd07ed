// Binds and runs MERGE. One query joins the source to the target and gives, for each source row, the target's rowid,
// the number of the WHEN clause that applies, and the values of that clause.
#include <algorithm>
#include <deque>
#include <unordered_set>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Changes.h"
#include "StandIn/Server/Query/Operators.h"

namespace StandIn::Sql {
namespace {

using Action = Ast::Merge::When::Action;

// Carries out MERGE in two stages. BindChange builds one query, a LEFT JOIN from the source to the
// target, in which a CASE numbers the clause that applies to each row. Write then goes through the
// finished rows and hands each to the TableWriter of its clause. A row holds the target's rowid,
// the clause number, and then the values of all clauses side by side. A clause's place in the
// vector, its number in the query and the index of its writer are the same, so one order must be
// kept throughout.
struct Clause {
    Action action{};
    // Null if the WHEN has no condition of its own.
    TermPtr condition;
    Positions columns;
    // One for each entry of columns, in the same order; both stay empty for an action that writes
    // no values.
    Terms values;
};

// The source's columns and those of the target that they stand for, where a clause names neither.
struct Pairing {
    Positions columns;
    Terms values;
};

Pairing PairColumns(const Ast::Merge& statement, const Table& table, const SelectCore& source) {
    // With autoName the source's column names pick the target's columns; otherwise the statement's
    // list does, or the whole table if that is empty.
    Pairing pairing{PositionsIn(table, statement.autoName ? source.names : statement.columns), source.items};
    RequireValueCount(table, pairing.columns, pairing.values.size());
    return pairing;
}

// Serves as the join condition when the statement has no ON: each key column must equal the source
// value paired with it.
TermPtr PrimaryKeyCondition(const Source& target, const Pairing& pairing) {
    const Index* key = target.table->PrimaryKey();
    if (!key)
        throw Error(kNoPrimaryKey, "Table '" + target.table->name + "' has no primary key");
    Terms equalities;
    for (const ColumnId column : key->columns) {
        const std::size_t position = target.table->PositionOf(column);
        const auto paired = std::ranges::find(pairing.columns, position);
        if (paired == pairing.columns.end())
            throw Error(kUnknownColumn, "The source lacks key column '" + target.columns[position].name + "'");
        // A column's place in the pairing is also that of its value: with columns {2, 0}, the key
        // column at position 0 is found second and takes values[1].
        equalities.push_back(MakeComparison(Ast::Comparison::Op::Equal, target.read(position),
                                            pairing.values[paired - pairing.columns.begin()]));
    }
    return MakeLogical(Ast::Logical::Op::And, std::move(equalities));
}

Clause BindClause(Binder& binder, const Ast::Merge& statement, const Ast::Merge::When& when, const Table& table,
                  const SelectCore& source, const Scope& scope) {
    Clause clause{when.action, when.condition ? binder.BindPlain(*when.condition, scope) : nullptr, {}, {}};
    if (when.action == Action::Delete)
        RequireWritable(binder, table, Right::Delete);
    if (when.action != Action::Insert && when.action != Action::Update)
        return clause;

    // A copy, since the assignments add their columns to it.
    Ast::Names names = when.columns;
    for (const Ast::ExprPtr& value : when.values)
        clause.values.push_back(binder.BindPlain(*value, scope));
    for (const Ast::Assignment& assignment : when.assignments) {
        names.push_back(assignment.column.name);
        clause.values.push_back(binder.BindPlain(*assignment.value, scope));
    }
    if (clause.values.empty()) {
        Pairing pairing = PairColumns(statement, table, source);
        clause.columns = std::move(pairing.columns);
        clause.values = std::move(pairing.values);
    } else {
        // PositionsIn takes an empty list as all columns, so this falls back from the clause's
        // names to the statement's and then to the whole table.
        clause.columns = PositionsIn(table, names.empty() ? statement.columns : names);
        RequireValueCount(table, clause.columns, clause.values.size());
    }
    RequireWritable(binder, table, when.action == Action::Insert ? Right::Insert : Right::Update, clause.columns);
    return clause;
}

ChangeResult Write(Catalog& catalog, Evaluator& evaluator, const TablePtr& table, const std::vector<Clause>& clauses,
                   const std::vector<Row>& rows) {
    // A deque leaves its elements where they are as it grows at the end. Even a clause that writes
    // nothing gets a writer, to keep the indexes equal.
    std::deque<TableWriter> writers;
    // The braces make one element of value 2, because the rowid and the clause number come first.
    // Clauses with 3, 0 and 2 values give 2, 5, 5 and 7, so the last one's values are cells 5 and
    // 6.
    std::vector<std::ptrdiff_t> starts{2}; // of each clause's values in a row
    for (const Clause& clause : clauses) {
        writers.emplace_back(catalog, evaluator, table, clause.columns);
        starts.push_back(starts.back() + std::ssize(clause.values));
    }
    ChangeResult result;
    // The target rows already updated or deleted, whichever clause did it.
    std::unordered_set<RowId> changed;
    for (const Row& row : rows) {
        const auto number = static_cast<std::size_t>(row[1].ToInteger());
        // NULL says that no clause applies. It has to be tested first, as the number means nothing
        // then.
        if (row[1].IsNull() || clauses[number].action == Action::Skip)
            continue;
        if (clauses[number].action == Action::RaiseError)
            throw Error(kMergeRaised, "The MERGE into '" + table->name + "' reached its RAISERROR");
        const Row values(row.begin() + starts[number], row.begin() + starts[number + 1]);
        // Inserts bypass the check for duplicates, because unmatched rows all have a NULL rowid.
        // For the others, the set records the rowid and tells whether it was new before anything
        // is written.
        if (clauses[number].action == Action::Insert)
            writers[number].Insert(values);
        else if (!changed.insert(row[0].ToInteger()).second)
            throw Error(kMergedTwice, "MERGE matches a row of '" + table->name + "' more than once");
        else if (clauses[number].action == Action::Update)
            writers[number].Update(row[0].ToInteger(), values);
        else
            writers[number].Delete(row[0].ToInteger());
        ++result.rows;
    }
    for (TableWriter& writer : writers) {
        writer.Finish();
        // If several writers have an identity, the one of the latest clause is reported.
        if (const auto identity = writer.LastIdentity())
            result.identity = identity;
    }
    return result;
}

} // namespace

Change BindChange(Binder& binder, const Ast::Merge& statement) {
    const TablePtr table = binder.FindTable(statement.target.table);
    Scope scope;
    SelectCore source;
    source.clauses = " FROM " + binder.BindFrom({statement.source}, scope);
    ExpandStar("", scope, source);

    // Clauses for unmatched rows see only the source.
    const Scope sourceScope = scope;
    const std::string& alias = statement.target.alias.empty() ? table->name : statement.target.alias;
    SelectCore core;
    // LEFT JOIN keeps the source rows without a partner and gives them a NULL rowid, by which they
    // are recognized below. The target joins the scope here, after the copy for unmatched rows was
    // taken.
    core.clauses = source.clauses + " LEFT JOIN " + binder.AddStoredTable(table, alias, scope) + " ON ";
    // Refers to an element of scope.sources, so no further source may be added to this scope.
    const Source& target = scope.sources.back();
    core.clauses +=
        binder.GetPlan().Sql(statement.on ? binder.BindPlain(*statement.on, scope)
                                          : PrimaryKeyCondition(target, PairColumns(statement, *table, source)));

    const auto number = [](std::size_t index) {
        return MakeConstant(Value::Integer(static_cast<std::int64_t>(index)));
    };
    const TermPtr null = MakeConstant(Value());
    const TermPtr unmatched = MakeIsNull(RowIdOf(target));
    std::vector<Clause> clauses;
    // Conditions and clause numbers in turn, closed by NULL as the ELSE. CASE takes the first
    // condition that holds, so the clauses are tried in their written order.
    Terms choices;
    for (const Ast::Merge::When& when : statement.whens) {
        const Clause clause = BindClause(binder, statement, when, *table, source, when.matched ? scope : sourceScope);
        const TermPtr applies = when.matched ? MakeNot(unmatched) : unmatched;
        choices.push_back(clause.condition ? MakeLogical(Ast::Logical::Op::And, {applies, clause.condition}) : applies);
        // The size is read before this clause is added, so it is the index that the clause will
        // get.
        choices.push_back(number(clauses.size()));
        clauses.push_back(clause);
    }
    choices.push_back(null);
    const TermPtr choice = MakeCase(std::move(choices));

    core.items = {RowIdOf(target), choice};
    for (std::size_t i = 0; i < clauses.size(); ++i) {
        // In each row, the cells of the clauses that were not chosen are NULL. The values must be
        // laid out in the order from which Write computes its starts.
        const TermPtr chosen = MakeComparison(Ast::Comparison::Op::Equal, choice, number(i));
        for (const TermPtr& value : clauses[i].values)
            core.items.push_back(MakeCase({chosen, value, null}));
    }
    core.names.resize(core.items.size());

    // The binder is held by reference and must outlive the change. Run returns all rows before
    // Write begins, so the writes cannot alter what the join sees.
    return [&binder, table, clauses, rows = binder.Finish(std::move(core))](Runner& runner, Evaluator& evaluator) {
        return Write(runner.GetCatalog(), evaluator, table, clauses, runner.Run(binder.GetPlan(), rows));
    };
}

} // namespace StandIn::Sql
