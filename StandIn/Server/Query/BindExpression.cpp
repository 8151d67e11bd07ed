// Binds values and conditions.
#include <algorithm>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Binder.h"
#include "StandIn/Server/Query/Functions.h"
#include "StandIn/Server/Query/Operators.h"
#include "StandIn/Server/Query/Query.h"

namespace StandIn::Sql {
namespace {

using Comparison = Ast::Comparison::Op;

// Returns a reference into the caller's SelectCore, so that object has to outlive the use of the
// result. Scalar subqueries and IN come through here; EXISTS does not, since its width does not
// matter.
const TermPtr& OnlyItem(const SelectCore& subquery) {
    if (subquery.items.size() != 1)
        throw Error(kSubqueryWidth, "Subquery allowed only one select list item");
    return subquery.items[0];
}

} // namespace

Binder::Binder(Runner& runner, Plan& plan, Environment& environment, Purpose purpose)
    : m_runner(runner), m_plan(plan), m_environment(environment), m_purpose(purpose),
      m_user(environment.EffectiveUser()) {}

// There is no matching way out: BindView calls this on a Binder made for one view and then
// dropped. A depth above zero makes FindTable refuse or skip temporary tables and limits variables
// to those of the connection.
void Binder::EnterView(UserId creator) {
    m_user = creator;
    ++m_viewDepth;
}

// The Binder of a view's body has m_checksRights off, so the reader needs rights on the view
// itself and not on what the view reads.
void Binder::Require(const Object& object, Right right, std::string_view column) const {
    if (m_checksRights)
        GetCatalog().Require(m_user, object, right, column);
}

// Picks the BindNode overload at compile time. A node type without one still compiles, and ends in
// an error that carries its position when a statement uses it.
TermPtr Binder::Bind(const Ast::Expr& expression, const Scope& scope) {
    const auto bind = [&](const auto& node) -> TermPtr {
        if constexpr (requires { BindNode(node, scope); })
            return BindNode(node, scope);
        else
            throw Error(kNotImplemented, "This kind of expression is not implemented here", expression.position);
    };
    return std::visit(bind, expression.node);
}

TermPtr Binder::BindPlain(const Ast::Expr& expression, const Scope& scope) {
    TermPtr term = Bind(expression, scope);
    if (term->hasAggregate || term->hasWindow)
        throw Error(kMisplacedAggregate, "Invalid use of an aggregate or window function", expression.position);
    return term;
}

Terms Binder::Bind(const Ast::Exprs& expressions, const Scope& scope) {
    Terms terms;
    for (const Ast::ExprPtr& expression : expressions)
        terms.push_back(Bind(*expression, scope));
    return terms;
}

TermPtr Binder::BindOrNull(const Ast::ExprPtr& expression, const Scope& scope) {
    return expression ? Bind(*expression, scope) : MakeConstant(Value());
}

std::vector<SortKey> Binder::BindSortKeys(const std::vector<Ast::OrderItem>& items, const Scope& scope) {
    std::vector<SortKey> keys;
    for (const Ast::OrderItem& item : items)
        keys.push_back({Bind(*item.value, scope), item.descending});
    return keys;
}

TermPtr Binder::BindNode(const Ast::Literal& node, const Scope&) {
    switch (node.kind) {
    case Ast::Literal::Kind::Null:
        return MakeConstant(Value());
    case Ast::Literal::Kind::String:
        return MakeConstant(Value::Text(node.text));
    case Ast::Literal::Kind::Binary:
        return MakeConstant(Value::Binary(node.text));
    default:
        return MakeConstant(ParseNumber(node.text));
    }
}

// Searches from the innermost scope outwards and stops at the first hit, so an inner name hides an
// outer one. Within a scope an alias wins over a column, but a name qualified by a table is never
// taken for an alias.
TermPtr Binder::BindNode(const Ast::Name& node, const Scope& scope) {
    for (const Scope* each = &scope; each; each = each->outer) {
        TermPtr found = node.table.empty() ? each->FindAlias(node.name) : nullptr;
        if (!found)
            found = each->FindColumn(node);
        if (!found)
            continue;
        if (!node.owner.empty())
            RequireOwner(node, *each->FindSource(node.table));
        // A hit in an enclosing scope makes the current query correlated. IsCorrelated and
        // MakeSubquery later read the entries added after a mark, so a reference left out here
        // would let a query be hoisted away from the columns it needs.
        if (each != &scope)
            m_references.push_back({each->level, found});
        return found;
    }
    // Variables come last, so a column or alias of the same name hides them. A name with a table
    // in front cannot be a variable and is reported as unknown.
    auto variable =
        m_viewDepth > 0 ? m_environment.FindConnectionVariable(node.name) : m_environment.FindVariable(node.name);
    if (!variable || !node.table.empty())
        scope.ThrowUnknown(node);
    return MakeConstant(std::move(variable->value), variable->type);
}

// A source without a table, such as a derived table or a procedure, has no owner, so a column name
// with an owner fails on it. Views pass because BindTable fills in their table.
void Binder::RequireOwner(const Ast::Name& column, const Source& source) const {
    if (!source.table || !SameName(GetCatalog().GetUser(source.table->owner)->name, column.owner))
        throw Error(kUnknownCorrelation, "Correlation name '" + column.owner + '.' + column.table + "' not found");
}

// Host variables are stored under one-based names: index 0 is looked up as ":1".
TermPtr Binder::BindNode(const Ast::HostVariable& node, const Scope&) {
    const auto variable = m_environment.FindVariable(':' + std::to_string(node.index + 1));
    if (!variable)
        throw Error(kNotEnoughHostValues, "Not enough values for host variables");
    return MakeConstant(variable->value, variable->type);
}

TermPtr Binder::BindNode(const Ast::Special& node, const Scope&) {
    using enum Ast::Special::Kind;
    if (node.kind == CurrentUser || node.kind == CurrentDatabase)
        return BindSessionFunction(node.kind == CurrentUser ? "current user" : "current database", {});
    // The server's time zone is UTC.
    const Type type = node.kind == CurrentDate ? kDate : kTimestamp;
    // This becomes a constant at binding, so the rows of a statement all see the same moment.
    return MakeConstant(Convert(Sql::CurrentTimestamp(), type));
}

TermPtr Binder::BindNode(const Ast::SequenceValue& node, const Scope&) {
    Catalog& catalog = GetCatalog();
    const SequencePtr sequence = catalog.Find<Sequence>(node.sequence.owner, node.sequence.name, m_user);
    if (!sequence)
        throw Error(kUnknownCorrelation, "Sequence '" + node.sequence.name + "' not found");
    Require(*sequence, Right::Usage);
    // The sequence advances when the SQL evaluates the call, not at binding. The lambda keeps its
    // own SequencePtr but holds the catalog by reference, so the catalog must outlive the plan's
    // run.
    return MakeCall(sequence->name, kBigInt, {},
                    [&catalog, sequence](const Operands&) { return Value::Integer(catalog.NextValue(*sequence)); });
}

TermPtr Binder::BindNode(const Ast::Unary& node, const Scope& scope) {
    return MakeUnary(node.op, Bind(*node.operand, scope));
}

TermPtr Binder::BindNode(const Ast::Binary& node, const Scope& scope) {
    // Bound in a statement of its own because C++ leaves the order of argument evaluation open,
    // and binding has side effects such as adding to m_references.
    TermPtr left = Bind(*node.left, scope);
    return MakeBinary(node.op, std::move(left), Bind(*node.right, scope));
}

TermPtr Binder::BindNode(const Ast::Cast& node, const Scope& scope) {
    Type type = ResolveType(node.type);
    // Width 0 is left alone because it already means no limit, which is also how HoldsEveryValue
    // reads it.
    if (!node.type.size && (type.IsText() || type.IsBinary()) && type.width != 0)
        type.width = kMaxWidth; // without a length, a cast cuts nothing
    TermPtr value = Bind(*node.value, scope);
    return node.style ? MakeStyledCast(value, type, Bind(*node.style, scope)) : MakeCast(value, type);
}

TermPtr Binder::BindNode(const Ast::Case& node, const Scope& scope) {
    const TermPtr operand = node.operand ? Bind(*node.operand, scope) : nullptr;
    // The list is flat: test, result, test, result and last the ELSE value, so two WHENs give five
    // operands. The form with an operand is turned into the other by comparing that operand with
    // each test. A missing ELSE still fills its place, with null.
    Terms operands;
    for (const Ast::Case::When& when : node.whens) {
        const TermPtr test = Bind(*when.test, scope);
        operands.push_back(operand ? MakeComparison(Comparison::Equal, operand, test) : test);
        operands.push_back(Bind(*when.result, scope));
    }
    operands.push_back(BindOrNull(node.otherwise, scope));
    return MakeCase(std::move(operands));
}

TermPtr Binder::BindNode(const Ast::IfValue& node, const Scope& scope) {
    const Terms bound = Bind({node.condition, node.then}, scope);
    return MakeIf(bound[0], bound[1], BindOrNull(node.otherwise, scope));
}

TermPtr Binder::BindNode(const Ast::Comparison& node, const Scope& scope) {
    const Terms bound = Bind({node.left, node.right}, scope);
    const TermPtr comparison = MakeComparison(node.op, bound[0], bound[1]);

    // SQLite indexes columns, not expressions: a join of two computed values is quadratic unless one of them is stored.
    const auto computed = [](const TermPtr& side) {
        return side->inputCount > 0 && (side->kind != Term::Kind::Column || !side->computedBy.empty());
    };
    // Both sides must be computed before anything is materialized. A side with no inputs, or a
    // plain column whose computedBy is empty, is enough to leave the plan as it is.
    if (node.op == Comparison::Equal && std::ranges::all_of(comparison->operands, computed)) {
        for (const TermPtr& side : comparison->operands)
            m_plan.Materialize(side->computedBy);
    }
    return comparison;
}

TermPtr Binder::BindNode(const Ast::Logical& node, const Scope& scope) {
    return MakeLogical(node.op, Bind(node.operands, scope));
}

TermPtr Binder::BindNode(const Ast::Not& node, const Scope& scope) {
    return MakeNot(Bind(*node.operand, scope));
}

TermPtr Binder::BindNode(const Ast::IsNull& node, const Scope& scope) {
    return MakeIsNull(Bind(*node.value, scope));
}

TermPtr Binder::BindNode(const Ast::Between& node, const Scope& scope) {
    // The value is bound once and its term shared by both comparisons, so its outer references are
    // recorded once. With a low bound above the high one, no value passes.
    const Terms bound = Bind({node.value, node.low, node.high}, scope);
    return MakeLogical(Ast::Logical::Op::And, {MakeComparison(Comparison::GreaterOrEqual, bound[0], bound[1]),
                                               MakeComparison(Comparison::LessOrEqual, bound[0], bound[2])});
}

TermPtr Binder::BindNode(const Ast::Like& node, const Scope& scope) {
    Terms operands = Bind({node.value, node.pattern}, scope);
    if (node.escape)
        operands.push_back(Bind(*node.escape, scope));
    return MakeLike(std::move(operands));
}

// Here mark is the size of m_references before the subquery was bound. References since then that
// reach this scope or further out become operands, which lets RequireGrouped find outer columns
// used inside a subquery. With scope.level 2, levels 1 and 2 are kept and 3, which is internal to
// the subquery, is dropped.
TermPtr Binder::MakeSubquery(const Type& type, std::string spelling, Terms operands, std::size_t mark,
                             const Scope& scope) {
    for (std::size_t i = mark; i < m_references.size(); ++i) {
        if (m_references[i].level <= scope.level)
            operands.push_back(m_references[i].value);
    }
    return MakeTerm(
        {.kind = Term::Kind::Subquery, .type = type, .operands = std::move(operands), .spelling = std::move(spelling)});
}

TermPtr Binder::BindNode(const Ast::Subquery& node, const Scope& scope) {
    const std::size_t mark = m_references.size();
    SelectCore rows = SelectFrom(BindQuery(*node.query, &scope), mark, &scope);
    const TermPtr value = MakeTerm(OnlyValueOf(OnlyItem(rows)));
    return MakeSubquery(value->type, "(SELECT " + m_plan.Sql(value) + rows.clauses + ')', {}, mark, scope);
}

TermPtr Binder::BindNode(const Ast::In& node, const Scope& scope) {
    // Bound before the mark is taken, so that outer references in the value itself are not counted
    // as the subquery's.
    const TermPtr value = Bind(*node.value, scope);
    if (!node.query)
        return MakeIn(value, Bind(node.list, scope));
    const std::size_t mark = m_references.size();
    const SelectCore rows = SelectFrom(BindQuery(*node.query, &scope), mark, &scope);
    const std::string select = "SELECT " + m_plan.Sql(ComparedWith(OnlyItem(rows), value->type)) + rows.clauses;
    // The compared value is the first operand and belongs to the $ in the spelling; MakeSubquery
    // adds the outer references behind it. ComparedWith gets the type of the opposite side for
    // both the value and the item.
    return MakeSubquery({TypeKind::Bit}, "($ COLLATE NOCASE IN (" + select + "))",
                        {ComparedWith(value, OnlyItem(rows)->type)}, mark, scope);
}

TermPtr Binder::BindNode(const Ast::Exists& node, const Scope& scope) {
    const std::size_t mark = m_references.size();
    const Relation rows = BindQuery(*node.query, &scope);
    return MakeSubquery({TypeKind::Bit}, "EXISTS (" + rows.sql + ')', {}, mark, scope);
}

} // namespace StandIn::Sql
