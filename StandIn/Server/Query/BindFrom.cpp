// Binds the items of a FROM clause: tables, views, derived tables, procedures and joins.
#include <algorithm>
#include <span>
#include <utility>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Binder.h"
#include "StandIn/Server/Query/Operators.h"
#include "StandIn/Server/Query/Query.h"

namespace StandIn::Sql {
namespace {

using JoinKind = Ast::Join::Kind;

// BindView stores a view's relation only after its body is bound, so a view that reads itself
// would recurse without end but for this limit. Thirty-two nested views bind; the thirty-third is
// refused.
constexpr int kMaxViewDepth = 32;

// Hides the sources before `first` for as long as it lives.
class Visibility {
public:
    // Saves the old bound and sets the new one in a single step, so instances can be nested on the
    // same scope.
    Visibility(Scope& scope, std::size_t first) : m_scope(scope), m_before(std::exchange(scope.firstVisible, first)) {}
    // Runs when binding throws as well, so an error cannot leave sources hidden.
    ~Visibility() { m_scope.firstVisible = m_before; }

private:
    Scope& m_scope;
    std::size_t m_before;
};

// Unnamed sources skip the duplicate check, because SelectFrom adds its relation under an empty
// alias. The reference returned lasts only until another source is added.
Source& AddSource(Scope& scope, Source source) {
    if (!source.name.empty() && scope.FindSource(source.name))
        throw Error(kAmbiguousColumn,
                    "More than one table is identified by the correlation name '" + source.name + "'");
    return scope.sources.emplace_back(std::move(source));
}

// Adds the condition of each foreign key that leads from the child to the parent.
void AddKeyConditions(const Source& child, const Source& parent, Terms& conditions) {
    // Derived tables, procedures and common tables have no table, and so no keys to follow.
    if (!child.table || !parent.table)
        return;
    for (const Index& key : child.table->indexes) {
        if (key.kind != IndexKind::ForeignKey || key.parent != parent.table->id)
            continue;
        // Columns of a compound key are paired by position: a key (a, b) on a parent (x, y) gives
        // a = x AND b = y as one condition. Two keys to the same parent give two conditions, which
        // KeyCondition then rejects.
        Terms equalities;
        for (std::size_t i = 0; i < key.columns.size(); ++i) {
            equalities.push_back(MakeComparison(Ast::Comparison::Op::Equal,
                                                child.read(child.table->PositionOf(key.columns[i])),
                                                parent.read(parent.table->PositionOf(key.parentColumns[i]))));
        }
        conditions.push_back(MakeLogical(Ast::Logical::Op::And, std::move(equalities)));
    }
}

// Tries each pair of sources in both directions and accepts exactly one key. A table joined to
// itself through its own foreign key matches in both directions, which makes two conditions and an
// error. Both spans must hold at least one source.
TermPtr KeyCondition(std::span<const Source> left, std::span<const Source> right) {
    Terms conditions;
    for (const Source& one : left) {
        for (const Source& other : right) {
            AddKeyConditions(one, other, conditions);
            AddKeyConditions(other, one, conditions);
        }
    }
    const std::string tables = "'" + right[0].name + "' to '" + left.back().name + "'";
    if (conditions.empty())
        throw Error(kNoWayToJoin, "There is no way to join " + tables);
    if (conditions.size() > 1)
        throw Error(kSeveralWaysToJoin, "There is more than one way to join " + tables);
    return conditions[0];
}

// Looks down the left operands only, since BindTable writes those without brackets. A right
// operand with several sources gets brackets there, so a RIGHT or FULL JOIN inside it cannot reach
// the items before.
bool PreservesRight(const Ast::TableRef& table) {
    const auto* join = std::get_if<Ast::Join>(&table.node);
    return join && (join->kind == JoinKind::Right || join->kind == JoinKind::Full || PreservesRight(*join->left));
}

// Where each column of the view is in its query, which has more of them when a table under "*" has grown since.
std::vector<std::size_t> MatchColumns(const Table& view, const std::vector<ResultColumn>& columns) {
    std::vector<std::size_t> positions;
    for (const Column& column : view.columns) {
        const auto named = [&](const ResultColumn& each) { return SameName(each.name, column.name); };
        // A view with columns (a, c) over a query that now gives (a, b, c) yields positions 0 and
        // 2. A position equal to the number of columns means that the name was not found.
        positions.push_back(std::ranges::find_if(columns, named) - columns.begin());
        if (positions.back() == columns.size())
            throw Error(kUnknownColumn, "Column '" + column.name + "' of view '" + view.name + "' is gone");
    }
    return positions;
}

} // namespace

TablePtr Binder::FindTable(const Ast::QualifiedName& name) const {
    // No other table's name starts with "#", so there an owner changes nothing.
    const bool mayBeTemporary = name.owner.empty() || name.name.starts_with('#');
    const TablePtr temporary = mayBeTemporary ? m_environment.FindTemporaryTable(name.name) : nullptr;
    // A temporary table hides a catalog table of the same name, but only outside views. In a view,
    // Describe reports it as an error, while a run passes over it and asks the catalog.
    if (temporary && m_viewDepth == 0)
        return temporary;
    if (temporary && m_purpose == Purpose::Describe)
        throw Error(kTemporaryTableInView, "A view cannot read the local temporary table '" + name.name + "'");
    return GetCatalog().GetTable(name.owner, name.name, m_user);
}

std::string Binder::BindFrom(const std::vector<Ast::TableRefPtr>& items, Scope& scope) {
    return Joined(items, ", ", [&](const Ast::TableRefPtr& item) {
        // To SQLite a comma is a join like any other, so a RIGHT JOIN would take in the items before it.
        const bool bracketed = !scope.sources.empty() && PreservesRight(*item);
        // This call adds to scope.sources, so whether the item needs brackets has to be settled
        // before it.
        const std::string sql = BindTable(*item, scope, false);
        return bracketed ? '(' + sql + ')' : sql;
    });
}

std::string Binder::BindTable(const Ast::TableRef& table, Scope& scope, bool lateral) {
    return std::visit([&](const auto& node) { return BindTable(node, scope, lateral); }, table.node);
}

std::string Binder::BindTable(const Ast::NamedTable& named, Scope& scope, bool) {
    const std::string& alias = named.alias.empty() ? named.table.name : named.alias;
    // The newest common table is at the front, so an inner WITH hides an outer one, and both hide
    // stored tables. A name with an owner skips this search.
    for (CommonTable& common : m_commonTables) {
        if (named.table.owner.empty() && SameName(common.name, named.table.name))
            return AddCommonTable(common, alias, scope);
    }
    const TablePtr table = FindTable(named.table);
    if (table->kind != TableKind::LocalTemporary)
        Require(*table, Right::Select);
    if (!table->initialized && m_purpose == Purpose::Run)
        throw Error(kViewNotInitialized, "View '" + table->name + "' has not been refreshed");
    if (!table->IsComputed())
        return AddStoredTable(table, alias, scope);
    const std::string sql = AddRelation(BindView(*table), alias, scope);
    // AddRelation leaves the source without a table. Setting it here lets RequireOwner accept the
    // owner of a view and lets AddKeyConditions consider it.
    scope.sources.back().table = table;
    return sql;
}

std::string Binder::AddStoredTable(const TablePtr& table, const std::string& alias, Scope& scope) {
    const std::string sqlName = m_plan.NewName();
    // The closure is kept in the source and called whenever a column is read, so it holds its own
    // copies of the table pointer, the name and the level. The level in each term is what
    // RequireGrouped compares with the query being checked.
    const auto read = [table, sqlName, level = scope.level](std::size_t position) {
        const Column& column = table->columns[position];
        return MakeColumn(column.name, column.type, sqlName + '.' + column.PhysicalName(), level);
    };
    AddSource(scope, {alias, ColumnsOf(*table), read, sqlName, table});
    ++scope.joinedTables;
    return table->PhysicalName() + " AS " + sqlName;
}

std::string Binder::AddRelation(const Relation& relation, const std::string& alias, Scope& scope) {
    const std::string sqlName = m_plan.NewName();
    // Columns are addressed by ColumnAlias of their position, the same alias that Finish writes
    // after AS. That is why NameColumns and BindView can rename columns without touching the SQL.
    // The list computedBy may be shorter than the columns, as it is for a described view, and then
    // counts as empty.
    const auto read = [columns = relation.columns, computedBy = relation.computedBy, sqlName,
                       level = scope.level](std::size_t position) {
        return MakeTerm({.kind = Term::Kind::Column,
                         .type = columns[position].type,
                         .name = columns[position].name,
                         .spelling = sqlName + '.' + ColumnAlias(position),
                         .level = level,
                         .computedBy = position < computedBy.size() ? computedBy[position].value_or("") : ""});
    };
    AddSource(scope, {alias, relation.columns, read, sqlName});
    scope.joinedTables += std::max<std::size_t>(relation.joinedTables, 1);
    return relation.sql + " AS " + sqlName;
}

std::string Binder::AddCommonTable(CommonTable& table, const std::string& alias, Scope& scope) {
    // An incomplete table is one whose definition is still being bound, so reading it is
    // recursion. That needs the RECURSIVE keyword, a column list and a place directly in the FROM
    // clause of an arm. An iteration already set means that this arm has read the table once
    // before.
    if (!table.isComplete && !table.mayRecur)
        throw Error(kNotRecursive, "Recursion is not allowed without the RECURSIVE keyword");
    if (!table.isComplete && table.relation.columns.empty())
        throw Error(kRecursionNeedsColumns, "Recursive query '" + table.name + "' needs a list of columns");
    if (!table.isComplete && (table.recursionLevel != scope.level || table.iteration))
        throw Error(kInvalidRecursion, "Invalid recursive reference to '" + table.name + "'");
    // Every open table is marked, since any of them may be the one whose arm is being bound.
    // BindSetOperation clears the mark before each arm and tests it afterwards.
    for (CommonTable& reader : m_commonTables)
        reader.readsOtherRecursion |= table.isComplete && table.recurs;
    // Replays the outer references of the definition, so that a query reading a correlated common
    // table counts as correlated too and is not hoisted.
    m_references.insert(m_references.end(), table.references.begin(), table.references.end());
    const std::string sql = AddRelation(table.relation, alias, scope);
    if (!table.isComplete) {
        Source& source = scope.sources.back();
        source.isRecursive = table.recurs = true;
        // The iteration count sits just behind the declared columns: with two columns, at
        // positions 0 and 1, it is read at position 2. BindSetOperation adds it to each arm as the
        // last item.
        table.iteration = MakeColumn("", kBigInt, source.sqlName + '.' + ColumnAlias(source.columns.size()));
    }
    return sql;
}

Relation Binder::BindView(const Table& view) {
    if (m_purpose == Purpose::Describe)
        return {"", ColumnsOf(view)};
    // A view read twice in one plan is bound once; later reads share the stored relation.
    if (const auto hoisted = m_plan.Views().find(view.id); hoisted != m_plan.Views().end())
        return hoisted->second;
    if (m_viewDepth == kMaxViewDepth)
        throw Error(kTooComplex, "View '" + view.name + "' is nested too deeply, or defined in terms of itself");

    // A Binder of its own keeps the reader's common tables, scopes and outer references out of the
    // view's body. The depth is carried over before EnterView raises it, or the nesting limit
    // would never be reached.
    Binder inner(m_runner, m_plan, m_environment, m_purpose);
    inner.m_viewDepth = m_viewDepth;
    inner.m_checksRights = false;
    inner.EnterView(view.creator);
    Relation relation = inner.BindQuery(m_runner.ParsedQuery(view.query));
    if (relation.columns.size() != view.columns.size()) {
        const std::vector<std::size_t> positions = MatchColumns(view, relation.columns);
        SelectCore core = inner.SelectFrom(std::move(relation), 0, nullptr);
        // Empties the items and puts back those the view declares, in the view's order.
        const Terms all = std::exchange(core.items, {});
        for (const std::size_t position : positions)
            core.items.push_back(all[position]);
        // ColumnsOf goes by the number of names, so names and items must be equal in number before
        // Finish. The names themselves may be wrong for now, as the loop below overwrites them.
        core.names.resize(positions.size());
        relation = inner.Finish(std::move(core));
    }
    for (std::size_t i = 0; i < view.columns.size(); ++i)
        relation.columns[i].name = view.columns[i].name;
    m_plan.Hoist(relation, m_plan.NewName());
    return m_plan.Views()[view.id] = std::move(relation);
}

std::string Binder::BindTable(const Ast::DerivedTable& table, Scope& scope, bool lateral) {
    lateral |= table.lateral;
    const std::size_t mark = m_references.size();
    Relation relation = [&] {
        // Unless lateral, the sources bound so far in this FROM clause are hidden, while those of
        // enclosing queries stay visible through the scope. The surrounding lambda ends the hiding
        // as soon as the query is bound.
        const Visibility siblings(scope, lateral ? 0 : scope.sources.size());
        return BindQuery(*table.query, &scope);
    }();
    NameColumns(relation, table.columns, table.alias);
    // A lateral query that reads none of its siblings, nor anything further out, is treated like
    // an ordinary derived table and can be hoisted.
    if (!lateral || !IsCorrelated(mark, &scope)) {
        MakeTable(relation, mark, &scope);
        return AddRelation(relation, table.alias, scope);
    }
    // SQLite does not let a subquery in FROM read its siblings, but the argument of a table-valued
    // function may. So the rows are kept in the plan by a scalar subquery, which returns their
    // numbers as a JSON array for json_each to unfold.
    const SelectCore rows = SelectFrom(relation, mark, &scope);
    const TermPtr keep = MakeCall("keep", kBigInt, rows.items, [&plan = m_plan](const Operands& operands) {
        return Value::Integer(plan.Keep(operands.All()));
    });
    const std::string numbers = "(SELECT json_group_array(" + m_plan.Sql(keep) + ')' + rows.clauses + ')';
    return AddKeptRows(numbers, relation.columns, table.alias, scope);
}

std::string Binder::BindTable(const Ast::ProcedureTable& table, Scope& scope, bool lateral) {
    std::vector<ResultColumn> columns;
    for (const Ast::ProcedureTable::Column& column : table.with)
        columns.push_back({column.name, ResolveType(column.type)});
    // A WITH list settles the columns without asking the environment to describe the procedure.
    if (columns.empty())
        columns = m_environment.DescribeProcedure(table.procedure, m_user);

    // The arguments get a scope of their own, so that what they read of this query counts as an outer reference.
    const std::size_t mark = m_references.size();
    Terms arguments;
    for (const Ast::Argument& argument : table.arguments) {
        const Visibility siblings(scope, lateral || table.lateral ? 0 : scope.sources.size());
        arguments.push_back(BindPlain(*argument.value, Scope(&scope)));
    }
    // The syntax node is captured by reference and must live until the plan has run, as must the
    // plan and the environment. The columns and the user are copied.
    const auto call = [&plan = m_plan, &environment = m_environment, &table, user = m_user,
                       columns](const Operands& given) {
        std::vector<ArgumentValue> values;
        for (std::size_t i = 0; i < given.Count(); ++i)
            values.push_back({table.arguments[i].name, given[i]});
        const auto keep = [&](const Row& row) {
            // The columns were fixed at binding, and AddKeptRows reads rows by position, so a row
            // of another width is refused before it is kept.
            if (row.size() != columns.size())
                throw Error(kColumnCountDiffers, "Procedure '" + table.procedure.name + "' returned other columns");
            return std::to_string(plan.Keep(row));
        };
        // Kept rows 4, 5 and 6 come back as the text [4,5,6]. A call without rows gives [], from
        // which json_each makes no rows.
        return Value::Text('[' + Joined(environment.CallProcedure(table.procedure, user, values), ",", keep) + ']');
    };
    const std::string numbers = m_plan.Sql(MakeCall("call", kLongVarchar, std::move(arguments), call));
    const std::string& alias = table.alias.empty() ? table.procedure.name : table.alias;
    // Arguments that read this query or one around it differ from row to row, so the call stays
    // inside the join and cannot be hoisted.
    if (IsCorrelated(mark, &scope))
        return AddKeptRows(numbers, columns, alias, scope);

    // Materialized, so that the procedure is called once and a join can index its rows.
    Scope own;
    SelectCore core;
    core.clauses = " FROM " + AddKeptRows(numbers, columns, alias, own);
    ExpandStar("", own, core);
    Relation relation = Finish(std::move(core));
    m_plan.Hoist(relation, m_plan.NewName());
    m_plan.Materialize(relation.sql);
    return AddRelation(relation, alias, scope);
}

// `numbers` is the SQL of a JSON array with the number of each kept row.
std::string Binder::AddKeptRows(const std::string& numbers, const std::vector<ResultColumn>& columns,
                                const std::string& alias, Scope& scope) {
    const std::string sqlName = m_plan.NewName();
    const auto read = [&plan = m_plan, columns, sqlName, level = scope.level](std::size_t position) {
        const ResultColumn& column = columns[position];
        // The value column of json_each is the number that Keep gave the row. For number 3 and
        // position 1, the term reads the second column of kept row 3.
        return MakeStrictCall(
            ColumnAlias(position), column.type, {MakeColumn(column.name, kBigInt, sqlName + ".value", level)},
            [&plan, position](const Row& number) { return plan.Kept(number[0].ToInteger())[position]; });
    };
    AddSource(scope, {alias, columns, read, sqlName});
    ++scope.joinedTables;
    return "json_each(" + numbers + ") AS " + sqlName;
}

std::string Binder::BindTable(const Ast::Join& join, Scope& scope, bool lateral) {
    const bool applies = join.kind == JoinKind::CrossApply || join.kind == JoinKind::OuterApply;
    const bool keepsLeft =
        join.kind == JoinKind::Left || join.kind == JoinKind::Full || join.kind == JoinKind::OuterApply;
    const bool keepsRight = join.kind == JoinKind::Right || join.kind == JoinKind::Full;

    // Sources are added from left to right, so first and middle split them into the two operands.
    // The spans are taken after both sides are bound, because adding a source can move the others
    // in memory.
    const std::size_t first = scope.sources.size();
    std::string sql = BindTable(*join.left, scope, lateral);
    const std::size_t middle = scope.sources.size();
    const std::string rightSql = BindTable(*join.right, scope, lateral || applies);
    const auto left = std::span<const Source>(scope.sources).subspan(first, middle - first);
    const auto right = std::span<const Source>(scope.sources).subspan(middle);
    // Keeping one side makes the other nullable, so a LEFT JOIN is checked for recursive sources
    // on its right, a RIGHT JOIN on its left and a FULL JOIN on both.
    if ((keepsLeft && std::ranges::any_of(right, &Source::isRecursive)) ||
        (keepsRight && std::ranges::any_of(left, &Source::isRecursive)))
        throw Error(kInvalidRecursion, "A recursive reference cannot be on the nullable side of an outer join");

    // Never CROSS JOIN, which would fix the order of the tables.
    sql += keepsLeft && keepsRight ? " FULL JOIN " : keepsLeft ? " LEFT JOIN " : keepsRight ? " RIGHT JOIN " : " JOIN ";
    // Brackets keep a join that is itself the right operand together; without them its tables
    // would be joined one by one to the left side.
    sql += right.size() > 1 ? '(' + rightSql + ')' : rightSql;
    if (join.on) {
        // An ON condition sees the two operands of this join, not the items before them in the
        // FROM clause. Enclosing queries remain visible.
        const Visibility operands(scope, first);
        return sql + " ON " + m_plan.Sql(BindPlain(*join.on, scope));
    }
    // APPLY and CROSS JOIN go without a condition. Any other join that has no ON must find its
    // condition in a foreign key.
    return applies || join.kind == JoinKind::Cross ? sql : sql + " ON " + m_plan.Sql(KeyCondition(left, right));
}

} // namespace StandIn::Sql
