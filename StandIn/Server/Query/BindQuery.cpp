// Binds SELECT, set operations and common tables.
#include <algorithm>
#include <utility>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Binder.h"
#include "StandIn/Server/Query/Operators.h"

namespace StandIn::Sql {
namespace {

// Applies when the connection option that NextIteration reads is null.
constexpr std::int64_t kDefaultMaxIterations = 100;

// A cycle that branches would fill the memory long before it reached the limit on iterations.
constexpr std::int64_t kMaxRecursiveRows = 5'000'000;

// Stops at an aggregate or at a term equal to a whole GROUP BY expression, before it reaches the
// columns inside. With GROUP BY a + b, the item (a + b) * 2 passes but a alone fails. Columns of
// other levels belong to other queries and are let through.
void RequireGrouped(const Term& term, const Terms& groups, int level) {
    if (term.kind == Term::Kind::Aggregate ||
        std::ranges::any_of(groups, [&](const TermPtr& group) { return SameTerm(*group, term); }))
        return;
    if (term.kind == Term::Kind::Column && term.level == level)
        throw Error(kNotGrouped, "Function or column reference to '" + term.name + "' must also appear in a GROUP BY");
    for (const TermPtr& operand : term.operands)
        RequireGrouped(*operand, groups, level);
}

// The select item that a number in ORDER BY stands for; nothing for another expression.
std::optional<std::size_t> OrdinalOf(const Ast::Expr& key, std::size_t itemCount) {
    const auto* literal = std::get_if<Ast::Literal>(&key.node);
    if (!literal || literal->kind != Ast::Literal::Kind::Integer)
        return std::nullopt;
    const std::int64_t number = ParseNumber(literal->text).ToInteger();
    // Ordinals start at one: with three items, 1 to 3 become 0 to 2, while 0 and 4 are errors.
    if (number < 1 || static_cast<std::size_t>(number) > itemCount)
        throw Error(kInvalidOrderBy, "Number in ORDER BY is too large", key.position);
    return number - 1;
}

// Turns each key into a one-based position, since the arms of a union share no column names in the
// SQL. If a name occurs twice, the first column wins.
std::string UnionOrder(const std::vector<Ast::OrderItem>& items, const std::vector<std::string>& names) {
    return Joined(items, ", ", [&](const Ast::OrderItem& item) {
        auto position = OrdinalOf(*item.value, names.size());
        const auto* name = std::get_if<Ast::Name>(&item.value->node);
        for (std::size_t i = 0; !position && name && i < names.size(); ++i) {
            if (SameName(names[i], name->name))
                position = i;
        }
        if (!position)
            throw Error(kInvalidOrderBy, "A union is ordered by the names or numbers of its columns",
                        item.value->position);
        return std::to_string(*position + 1) + (item.descending ? " DESC" : "");
    });
}

std::vector<ResultColumn> ColumnsOf(const SelectCore& core) {
    std::vector<ResultColumn> columns;
    // Counts names, not items. The iteration count that BindSetOperation adds to an arm has no
    // name and so never appears as a column.
    for (std::size_t i = 0; i < core.names.size(); ++i)
        columns.push_back({core.names[i], core.items[i]->type});
    return columns;
}

bool HoldsEveryValue(const Type& type, const Type& other) {
    // Width 0 is unlimited: width 10 holds width 5, but neither 20 nor 0. Other types hold a value
    // type if the common type of the two is the type itself.
    if (type.IsText() || type.IsBinary())
        return type.width == 0 || other.kind == TypeKind::Null || (other.width != 0 && other.width <= type.width);
    return CommonType(type, other) == type;
}

// The first arm of a recursive query fixes its types.
void CheckRecursiveArm(const Ast::SetOperation::Operand& arm, const SelectCore& core,
                       const std::vector<ResultColumn>& columns) {
    const auto* select = std::get_if<Ast::Select>(&arm.query->body);
    // The arm has to be a plain select joined by UNION ALL; DISTINCT, TOP, GROUP BY, ORDER BY and
    // aggregates are refused. BindSetOperation calls this only for arms that read the table being
    // defined.
    if (arm.op != Ast::SetOperation::Op::UnionAll || !select || select->distinct || select->top ||
        !select->groupBy.empty() || !arm.query->orderBy.empty() || std::ranges::any_of(core.items, &Term::hasAggregate))
        throw Error(kInvalidRecursion, "Invalid recursive query", arm.query->position);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!HoldsEveryValue(columns[i].type, core.items[i]->type))
            throw Error(kRecursiveTypeDiffers, "Recursive column '" + columns[i].name + "': conversion from " +
                                                   ToString(core.items[i]->type) + " to " + ToString(columns[i].type) +
                                                   " loses precision");
    }
}

TermPtr XmlElement(const std::string& name, TermPtr value) {
    return MakeStrictCall("xml " + name, kLongVarchar, {std::move(value)}, [name](const Row& values) {
        std::string text = '<' + name + '>';
        // Works one character at a time, so the ampersand of an entity just written is not escaped
        // again.
        for (const char c : values[0].ToText())
            text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string{c};
        return Value::Text(text + "</" + name + '>');
    });
}

} // namespace

void ExpandStar(const std::string& table, const Scope& scope, SelectCore& core) {
    if (table.empty() && scope.sources.empty())
        throw Error(kSyntaxError, "SELECT * needs a FROM clause");
    if (!table.empty() && !scope.FindSource(table))
        scope.ThrowUnknown({"", table, "*"});
    for (const Source& source : scope.sources) {
        // An empty table name takes in all sources, in the order of the FROM clause. Items and
        // names are added in pairs, because ColumnsOf matches them by position.
        for (std::size_t i = 0; (table.empty() || SameName(source.name, table)) && i < source.columns.size(); ++i) {
            core.items.push_back(source.read(i));
            core.names.push_back(source.columns[i].name);
        }
    }
}

void NameColumns(Relation& relation, const Ast::Names& names, const std::string& table) {
    // An expression without an alias has no usable name, so a list of names is required then. The
    // list replaces all names at once and must match the number of columns.
    if (names.empty() && !relation.unnamed.empty())
        throw Error(kUnnamedColumn,
                    "Derived table '" + table + "' has no name for column " + std::to_string(relation.unnamed[0] + 1));
    if (!names.empty() && names.size() != relation.columns.size())
        throw Error(kColumnCountDiffers, "Number of columns of '" + table + "' does not match its SELECT");
    for (std::size_t i = 0; i < names.size(); ++i)
        relation.columns[i].name = names[i];
}

Relation Binder::BindQuery(const Ast::Query& query, const Scope* outer) {
    // Taken before the body is bound, so that SelectFrom can tell whether the body reads enclosing
    // queries.
    const std::size_t mark = m_references.size();
    Relation relation = BindBody(query, outer, nullptr);
    return query.forXml ? AsXml(SelectFrom(std::move(relation), mark, outer)) : relation;
}

Relation Binder::BindBody(const Ast::Query& query, const Scope* outer, CommonTable* self) {
    std::string with;
    // Each definition is bound with the earlier ones already in m_commonTables, so it can read
    // them. A definition that was hoisted returns an empty string and needs no place in this
    // query's WITH.
    for (const Ast::CommonTable& definition : query.with) {
        if (const std::string local = BindCommonTable(definition, query.recursive, outer); !local.empty())
            with += (with.empty() ? "WITH " : ", ") + local;
    }
    Relation relation;
    if (const auto* select = std::get_if<Ast::Select>(&query.body)) {
        Scope scope(outer);
        Ordering ordering{{}, select->top, select->startAt};
        SelectCore core = BindSelect(*select, scope, query.orderBy, ordering.keys);
        relation = Finish(std::move(core), ordering);
    } else {
        relation = BindSetOperation(query, outer, self);
    }
    relation.sql.insert(0, with);
    // Removes exactly the entries added above. Nested queries have removed their own by now, so
    // these are at the front.
    for (std::size_t i = 0; i < query.with.size(); ++i)
        m_commonTables.pop_front();
    return relation;
}

// Gives its definition if it reads the queries around it, and so cannot be hoisted.
std::string Binder::BindCommonTable(const Ast::CommonTable& definition, bool recursive, const Scope* outer) {
    // The reference stays in use while nested queries add and remove entries at the front, so the
    // container must keep references to its elements valid.
    CommonTable& table = m_commonTables.emplace_front(CommonTable{definition.name, recursive});
    const std::string sqlName = m_plan.NewName();
    // A recursive reference is bound before the definition is finished, so it reads the table by
    // its future name. The columns have no types until BindSetOperation takes them from the first
    // arm.
    if (recursive) {
        table.relation.sql = sqlName;
        for (const std::string& column : definition.columns)
            table.relation.columns.push_back({column, {}});
    }
    const std::size_t mark = m_references.size();
    Relation relation = BindBody(*definition.query, outer, table.relation.columns.empty() ? nullptr : &table);
    NameColumns(relation, definition.columns, definition.name);

    std::string local;
    // A correlated definition stays in the WITH of its query, and the relation is left reading it
    // by name. Its outer references are stored for AddCommonTable to replay. The pointer outer
    // cannot be null here, as IsCorrelated is false without it.
    if (IsCorrelated(mark, outer)) {
        local = sqlName + " AS (" + std::exchange(relation.sql, sqlName) + ") ";
        std::copy_if(m_references.begin() + static_cast<std::ptrdiff_t>(mark), m_references.end(),
                     std::back_inserter(table.references),
                     [&](const OuterReference& reference) { return reference.level <= outer->level; });
    } else {
        m_plan.Hoist(relation, sqlName);
    }
    table.relation = std::move(relation);
    // Set last, because until then AddCommonTable takes any read of the table for recursion.
    table.isComplete = true;
    return local;
}

SelectCore Binder::BindSelect(const Ast::Select& select, Scope& scope, const std::vector<Ast::OrderItem>& orderBy,
                              std::vector<SortKey>& keys) {
    SelectCore core;
    core.distinct = select.distinct;
    if (!select.from.empty())
        core.clauses = " FROM " + BindFrom(select.from, scope);
    core.joinedTables = scope.joinedTables;
    // FROM has to come first to fill the scope, and the items come before WHERE so that conditions
    // can use their aliases. The clauses are still added to the SQL in the order that it requires.
    BindItems(select, scope, core);
    core.clauses += WhereClause(select.where, scope);

    Terms groups;
    for (const Ast::ExprPtr& group : select.groupBy)
        groups.push_back(BindPlain(*group, scope));
    if (!groups.empty())
        core.clauses += " GROUP BY " + Joined(groups, ", ", [&](const TermPtr& group) { return m_plan.Sql(group); });

    // Collects what is evaluated after grouping, namely the items, HAVING and the sort keys, so
    // that one check covers them all.
    Terms afterGrouping = core.items;
    if (select.having) {
        afterGrouping.push_back(Bind(*select.having, scope));
        core.clauses += " HAVING " + m_plan.Sql(afterGrouping.back());
    }
    for (const Ast::OrderItem& item : orderBy) {
        const auto ordinal = OrdinalOf(*item.value, core.items.size());
        // A number reuses the term of the item it stands for, which lets Finish find it among the
        // items.
        afterGrouping.push_back(ordinal ? core.items[*ordinal] : Bind(*item.value, scope));
        keys.push_back({afterGrouping.back(), item.descending});
    }
    // An aggregate alone is enough to make the query grouped. With no GROUP BY the list of groups
    // is empty, so a column of this query outside an aggregate is an error.
    if (!groups.empty() || select.having || std::ranges::any_of(afterGrouping, &Term::hasAggregate)) {
        for (const TermPtr& term : afterGrouping)
            RequireGrouped(*term, groups, scope.level);
    }
    return core;
}

void Binder::BindItems(const Ast::Select& select, Scope& scope, SelectCore& core) {
    // An alias that repeats its column's name hides nothing, so it may be used before it is defined.
    const auto isAlias = [](const Ast::SelectItem& item) {
        const auto* name = item.value ? std::get_if<Ast::Name>(&item.value->node) : nullptr;
        return !item.alias.empty() && !(name && SameName(name->name, item.alias));
    };
    // Registers the aliases without values before any item is bound. The second pass fills them in
    // the same order through defined; aliases that repeat their column's name are added behind
    // them and so do not disturb that index.
    for (const Ast::SelectItem& item : select.items) {
        if (isAlias(item))
            scope.aliases.push_back({item.alias, nullptr});
    }
    std::size_t defined = 0;
    for (const Ast::SelectItem& item : select.items) {
        if (!item.value) {
            ExpandStar(item.starOf.name, scope, core);
            continue;
        }
        scope.aliasBeingDefined = item.alias;
        core.items.push_back(Bind(*item.value, scope));
        if (isAlias(item))
            scope.aliases[defined++].value = core.items.back();
        else if (!item.alias.empty())
            scope.aliases.push_back({item.alias, core.items.back()});

        const auto* name = std::get_if<Ast::Name>(&item.value->node);
        // Records the position the name is about to take. The expression's text still serves as
        // its name, but NameColumns uses this list to insist on a real one.
        if (item.alias.empty() && !name)
            core.unnamed.push_back(core.names.size());
        core.names.push_back(!item.alias.empty() ? item.alias : name ? name->name : item.text);
    }
    scope.aliasBeingDefined = {};
}

std::string Binder::WhereClause(const Ast::ExprPtr& condition, const Scope& scope) {
    return condition ? " WHERE " + m_plan.Sql(BindPlain(*condition, scope)) : "";
}

Relation Binder::Finish(SelectCore core, const Ordering& ordering) {
    Relation relation{"", ColumnsOf(core), core.unnamed, core.joinedTables};
    // Done before sort keys are added, so the relation describes the selected columns alone. A
    // plain column passes on where it was computed; any other item is marked with nullopt as
    // computed here.
    for (const TermPtr& item : core.items)
        relation.computedBy.push_back(item->kind == Term::Kind::Column ? std::optional(item->computedBy)
                                                                       : std::nullopt);

    // Sort keys become further columns, because SQLite's ORDER BY cannot read the queries around it.
    std::string order = Joined(ordering.keys, ", ", [&](const SortKey& key) {
        const auto same = [&](const TermPtr& item) { return SameTerm(*item, *key.value); };
        const auto position = std::ranges::find_if(core.items, same) - core.items.begin();
        // With two items, a key that matches neither is added as the third and sorted by as 3; it
        // is not listed in the relation's columns. Under DISTINCT an extra column would change
        // which rows count as equal, hence the error.
        if (position == std::ssize(core.items)) {
            if (core.distinct)
                throw Error(kOrderNotSelected, "With DISTINCT, ORDER BY can name only what is selected");
            core.items.push_back(key.value);
        }
        return std::to_string(position + 1) + (key.descending ? " DESC" : "");
    });

    std::size_t position = 0;
    relation.sql = core.distinct ? "SELECT DISTINCT " : "SELECT ";
    relation.sql += Joined(core.items, ", ",
                           [&](const TermPtr& item) { return m_plan.Sql(item) + " AS " + ColumnAlias(position++); });
    relation.sql += core.clauses;
    if (!order.empty())
        relation.sql += " ORDER BY " + order;
    // SQLite accepts OFFSET only after LIMIT, so START AT without TOP writes LIMIT -1, which means
    // no limit.
    if (ordering.top || ordering.startAt)
        relation.sql += " LIMIT " + (ordering.top ? RowLimit(*ordering.top, 0) : "-1");
    // START AT counts from one: START AT 11 becomes OFFSET 10, and START AT 0 is an error.
    if (ordering.startAt)
        relation.sql += " OFFSET " + RowLimit(*ordering.startAt, 1);
    return relation;
}

// How far the count is above the least that it may be.
std::string Binder::RowLimit(const Ast::Expr& count, std::int64_t least) {
    // The empty scope keeps the count from reading columns, though variables still work. The range
    // is checked when the statement runs, as the value may not be known before.
    return m_plan.Sql(MakeCall("limit", kBigInt, {BindPlain(count, Scope())}, [least](const Operands& operands) {
        const Value value = operands[0];
        if (value.IsNull() || value.ToInteger() < least)
            throw Error(kOutOfRange, "Invalid value for TOP or START AT");
        return Value::Integer(value.ToInteger() - least);
    }));
}

// Levels grow inwards, so a reference at or below outer's level leaves the query bound since the
// mark. Without an outer scope nothing can be correlated.
bool Binder::IsCorrelated(std::size_t mark, const Scope* outer) const {
    return outer && std::any_of(m_references.begin() + static_cast<std::ptrdiff_t>(mark), m_references.end(),
                                [&](const OuterReference& reference) { return reference.level <= outer->level; });
}

// A correlated query must stay where the columns it reads are visible, so it is bracketed in
// place; any other is hoisted under a new name.
void Binder::MakeTable(Relation& relation, std::size_t mark, const Scope* outer) {
    if (IsCorrelated(mark, outer))
        relation.sql = '(' + relation.sql + ')';
    else
        m_plan.Hoist(relation, m_plan.NewName());
}

// Wraps a finished query so that its columns can be used as terms again, for instance to convert
// or aggregate them. The unnamed list is carried over for a later NameColumns.
SelectCore Binder::SelectFrom(Relation relation, std::size_t mark, const Scope* outer) {
    MakeTable(relation, mark, outer);
    Scope scope(outer);
    SelectCore core;
    core.clauses = " FROM " + AddRelation(relation, "", scope);
    core.unnamed = relation.unnamed;
    core.joinedTables = scope.joinedTables;
    ExpandStar("", scope, core);
    return core;
}

SelectCore Binder::BindOperand(const Ast::Query& query, const Scope* outer) {
    const auto* select = std::get_if<Ast::Select>(&query.body);
    // SQLite allows ORDER BY and LIMIT only after the last arm of a compound select, and no
    // brackets around an arm. So only a simple select is used directly; anything else is wrapped
    // as a derived table.
    if (select && !select->top && !select->startAt && query.with.empty() && query.orderBy.empty()) {
        Scope scope(outer);
        std::vector<SortKey> keys;
        return BindSelect(*select, scope, {}, keys);
    }
    const std::size_t mark = m_references.size();
    return SelectFrom(BindQuery(query, outer), mark, outer);
}

Relation Binder::BindSetOperation(const Ast::Query& query, const Scope* outer, CommonTable* self) {
    // Indexed by the value of the operator, so the order must match that of Ast::SetOperation::Op.
    static constexpr const char* kOperators[] = {" UNION ", " UNION ALL ", " EXCEPT ", " INTERSECT "};
    const auto& operation = std::get<Ast::SetOperation>(query.body);

    std::vector<SelectCore> arms{BindOperand(*operation.first, outer)};
    Relation relation{"", ColumnsOf(arms[0]), arms[0].unnamed};
    if (self) {
        if (self->relation.columns.size() != relation.columns.size())
            throw Error(kColumnCountDiffers, "Number of columns of '" + self->name + "' does not match its SELECT");
        // The types must be in place before the remaining arms are bound, since a recursive
        // reference reads them. The level is that of an arm's own scope, against which
        // AddCommonTable rejects a reference in a deeper subquery.
        for (std::size_t i = 0; i < relation.columns.size(); ++i)
            self->relation.columns[i].type = relation.columns[i].type;
        self->recursionLevel = Scope(outer).level;
    }

    Terms iterations{nullptr}; // of each arm that reads the table being defined
    for (const Ast::SetOperation::Operand& operand : operation.rest) {
        if (self)
            self->readsOtherRecursion = false;
        const SelectCore& arm = arms.emplace_back(BindOperand(*operand.query, outer));
        if (arm.items.size() != relation.columns.size())
            throw Error(kUnionWidthsDiffer, "SELECT lists in UNION do not match in length", operand.query->position);
        // Takes the iteration column and clears it at once, so the next arm may read the table
        // again. The list runs parallel to arms and holds null for arms that are not recursive.
        iterations.push_back(self ? std::exchange(self->iteration, nullptr) : nullptr);
        if (iterations.back() && self->readsOtherRecursion)
            throw Error(kInvalidRecursion, "A recursive query cannot read another", operand.query->position);
        if (iterations.back())
            CheckRecursiveArm(operand, arm, self->relation.columns);
        for (std::size_t i = 0; i < arm.items.size(); ++i)
            relation.columns[i].type = CommonType(relation.columns[i].type, arm.items[i]->type);
    }

    const bool recursive = std::ranges::any_of(iterations, [](const TermPtr& term) { return term != nullptr; });
    // Drops the types widened in the loop above: the recursive reference was bound with those of
    // the first arm, and CheckRecursiveArm has made sure that they fit.
    if (recursive)
        relation.columns = self->relation.columns;
    relation.computedBy.resize(relation.columns.size());
    for (std::size_t i = 0; i < arms.size(); ++i) {
        // Waits until all arms are bound, because the last one can still widen a column's type.
        for (std::size_t column = 0; column < relation.columns.size(); ++column)
            arms[i].items[column] = Encoded(arms[i].items[column], relation.columns[column].type);
        // Arms that are not recursive start at 0 and recursive ones add one to the row they read.
        // The count goes behind the last column, where AddCommonTable looks for it.
        if (recursive)
            arms[i].items.push_back(iterations[i] ? NextIteration(iterations[i]) : MakeConstant(Value::Integer(0)));
        relation.joinedTables = std::max(relation.joinedTables, arms[i].joinedTables);
        relation.sql += (i > 0 ? kOperators[static_cast<int>(operation.rest[i - 1].op)] : "") + Finish(arms[i]).sql;
    }
    if (!query.orderBy.empty())
        relation.sql += " ORDER BY " + UnionOrder(query.orderBy, arms[0].names);
    return relation;
}

TermPtr Binder::NextIteration(const TermPtr& iteration) {
    const Value option =
        m_environment.CallSessionFunction("connection_property", {Value::Text("max_recursive_iterations")});
    const std::int64_t limit = option.IsNull() ? kDefaultMaxIterations : option.ToInteger();
    // The counter is shared, so copies of the lambda count together. It belongs to one recursive
    // arm and counts all its rows, whatever their iteration.
    const auto rows = std::make_shared<std::int64_t>(0);
    return MakeCall("iteration", kBigInt, {iteration}, [limit, rows](const Operands& operands) {
        const std::int64_t next = operands[0].ToInteger() + 1;
        // With a limit of 100, iteration 100 is still allowed and 101 is an error. The second test
        // stops a recursion that stays shallow but multiplies its rows.
        if (next > limit || ++*rows > kMaxRecursiveRows)
            throw Error(kTooManyIterations, "Too many recursive iterations");
        return Value::Integer(next);
    });
}

Relation Binder::AsXml(SelectCore rows) {
    Terms parts{MakeConstant(Value::Text("<row>"))};
    for (std::size_t i = 0; i < rows.items.size(); ++i)
        parts.push_back(XmlElement(rows.names[i], rows.items[i]));
    parts.push_back(MakeConstant(Value::Text("</row>")));
    // Each row becomes one text, and the texts are joined without a separator into a single value.
    // The names are replaced too, to stay equal in number to the items.
    rows.items = {MakeTerm(ListOf(MakeConcatenation(parts), MakeConstant(Value::Text("")), false, {}))};
    rows.names = {"xml"};
    // The one column left has a name, and an old entry would make NameColumns reject the query as
    // a derived table.
    rows.unnamed.clear();
    return Finish(std::move(rows));
}

} // namespace StandIn::Sql
