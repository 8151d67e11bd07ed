// Values, conditions and data types. A bracket may open either a value or a condition, so one set of rules reads
// both, and each operator checks what it was given.
#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Syntax/Grammar.h"
#include "StandIn/Server/Value.h"

#include <climits>

namespace StandIn::Sql::Ast {
namespace {

struct Operator {
    std::string_view symbol;
    Binary::Op op;
    int precedence;
};

constexpr Operator kOperators[] = {
    {"||", Binary::Op::Concat, 1},  {"+", Binary::Op::Add, 2},    {"-", Binary::Op::Subtract, 2},
    {"*", Binary::Op::Multiply, 3}, {"/", Binary::Op::Divide, 3}, {"%", Binary::Op::Modulo, 3},
    {"&", Binary::Op::BitAnd, 4},   {"|", Binary::Op::BitOr, 4},  {"^", Binary::Op::BitXor, 4},
};

template <class... Nodes>
bool HoldsAny(const Expr& expression) {
    return (std::holds_alternative<Nodes>(expression.node) || ...);
}

bool IsCondition(const Expr& expression) {
    return HoldsAny<Comparison, Logical, Not, IsNull, Between, Like, In, Exists>(expression);
}

std::optional<Literal::Kind> LiteralKind(const Token& token) {
    switch (token.kind) {
    case Token::Kind::Integer:
        return Literal::Kind::Integer;
    case Token::Kind::Decimal:
        return Literal::Kind::Decimal;
    case Token::Kind::Float:
        return Literal::Kind::Float;
    case Token::Kind::String:
        return Literal::Kind::String;
    case Token::Kind::Binary:
        return Literal::Kind::Binary;
    default:
        return std::nullopt;
    }
}

bool TakesDatePart(const QualifiedName& function) {
    const std::string name = FoldName(function.name);
    return function.owner.empty() && (name == "dateadd" || name == "datediff" || name == "datepart");
}

} // namespace

ExprPtr Grammar::ValueExpression() {
    return AsValue(Operation(1));
}

ExprPtr Grammar::Condition() {
    return AsCondition(Connective(Logical::Op::Or));
}

ExprPtr Grammar::AsValue(ExprPtr expression) const {
    if (IsCondition(*expression))
        FailAt(expression->position, "a condition is no value");
    return expression;
}

ExprPtr Grammar::AsCondition(ExprPtr expression) const {
    if (!IsCondition(*expression))
        Fail("a value is no condition");
    return expression;
}

ExprPtr Grammar::Connective(Logical::Op op) {
    const bool isOr = op == Logical::Op::Or;
    const std::string_view word = isOr ? "or" : "and";
    const auto operand = [&] { return isOr ? Connective(Logical::Op::And) : Negation(); };

    ExprPtr first = operand();
    if (!At(word))
        return first;
    Logical logical{op, {AsCondition(first)}};
    while (Accept(word))
        logical.operands.push_back(AsCondition(operand()));
    return MakeExpr(std::move(logical), first->position);
}

ExprPtr Grammar::Negation() {
    const std::size_t position = Position();
    if (!Accept("not"))
        return Predicate();
    const Nested nested(*this);
    return MakeExpr(Not{AsCondition(Negation())}, position);
}

ExprPtr Grammar::Predicate() {
    using Op = Comparison::Op;
    const std::size_t position = Position();
    if (Accept("exists"))
        return MakeExpr(Exists{BracketedQuery()}, position);

    ExprPtr left = Operation(1);
    if (IsCondition(*left))
        return left;
    if (const auto op = AcceptOneOf<Op>({{"=", Op::Equal},
                                         {"<>", Op::NotEqual},
                                         {"!=", Op::NotEqual},
                                         {"<", Op::Less},
                                         {"<=", Op::LessOrEqual},
                                         {">", Op::Greater},
                                         {">=", Op::GreaterOrEqual}}))
        return MakeExpr(Comparison{*op, left, ValueExpression()}, position);
    if (Accept("is null"))
        return MakeExpr(IsNull{left}, position);
    if (Accept("is not null"))
        return MakeExpr(Not{MakeExpr(IsNull{left}, position)}, position);
    if (Accept("not"))
        return MakeExpr(Not{AsCondition(NegatablePredicate(left))}, position);
    return NegatablePredicate(left);
}

// Gives `left` back when none follows.
ExprPtr Grammar::NegatablePredicate(const ExprPtr& left) {
    if (Accept("between")) {
        ExprPtr low = ValueExpression();
        Expect("and");
        return MakeExpr(Between{left, std::move(low), ValueExpression()}, left->position);
    }
    if (Accept("in")) {
        if (AtQuery(1))
            return MakeExpr(In{left, {}, BracketedQuery()}, left->position);
        return MakeExpr(In{left, Bracketed([this] { return ValueList(); }), nullptr}, left->position);
    }
    if (Accept("like")) {
        ExprPtr pattern = ValueExpression();
        return MakeExpr(Like{left, std::move(pattern), Accept("escape") ? ValueExpression() : nullptr}, left->position);
    }
    return left;
}

ExprPtr Grammar::Operation(int lowestPrecedence) {
    Chain chain(*this);
    ExprPtr left = Signed();
    while (Peek().kind == Token::Kind::Symbol) {
        const auto* found = std::ranges::find(kOperators, Peek().key, &Operator::symbol);
        if (found == std::end(kOperators) || found->precedence < lowestPrecedence)
            break;
        Take();
        ExprPtr right = AsValue(Operation(found->precedence + 1));
        chain.Link();
        left = MakeExpr(Binary{found->op, AsValue(left), std::move(right)}, left->position);
    }
    return left;
}

ExprPtr Grammar::Signed() {
    const Nested nested(*this);
    const std::size_t position = Position();
    if (Accept("+"))
        return AsValue(Signed());
    if (const auto op = AcceptOneOf<Unary::Op>({{"-", Unary::Op::Negate}}))
        return MakeExpr(Unary{*op, AsValue(Signed())}, position);
    return Primary();
}

ExprPtr Grammar::Primary() {
    const std::size_t position = Position();
    if (const auto kind = LiteralKind(Peek()))
        return MakeExpr(Literal{*kind, Take().text}, position);
    if (Peek().IsName())
        return NameOrCall();
    if (At("(") && AtQuery(1))
        return MakeExpr(Subquery{BracketedQuery()}, position);
    if (At("("))
        return Bracketed([this] { return Connective(Logical::Op::Or); });
    // A host variable is named by any word, even a reserved one.
    if (Accept("?") || (Peek(1).kind == Token::Kind::Word && Accept(":") && !Take().text.empty()))
        return MakeExpr(HostVariable{m_hostVariables++}, position);
    return KeywordPrimary();
}

ExprPtr Grammar::KeywordPrimary() {
    using Kind = Special::Kind;
    const std::size_t position = Position();
    if (Accept("null"))
        return MakeExpr(Literal{Literal::Kind::Null, {}}, position);
    if (Accept("case"))
        return MakeExpr(CaseValue(), position);
    if (Accept("if"))
        return MakeExpr(IfExpression(), position);
    if (Accept("cast (")) {
        Cast cast;
        cast.value = ValueExpression();
        Expect("as");
        cast.type = DataType();
        Expect(")");
        return MakeExpr(std::move(cast), position);
    }
    if (Accept("convert (")) {
        Cast cast;
        cast.type = DataType();
        Expect(",");
        cast.value = ValueExpression();
        cast.style = Accept(",") ? ValueExpression() : nullptr;
        Expect(")");
        return MakeExpr(std::move(cast), position);
    }
    if (AtAny({"left (", "right (", "char (", "date ("}))
        return MakeExpr(CallOf({{}, Take().text}), position);
    if (AtAny({"sqlcode", "sqlstate"}))
        return MakeExpr(Name{{}, {}, Take().text}, position);
    if (const auto kind = AcceptOneOf<Kind>({{"current date", Kind::CurrentDate},
                                             {"current timestamp", Kind::CurrentTimestamp},
                                             {"current_timestamp", Kind::CurrentTimestamp},
                                             {"current utc timestamp", Kind::CurrentUtcTimestamp},
                                             {"current user", Kind::CurrentUser},
                                             {"current_user", Kind::CurrentUser},
                                             {"user", Kind::CurrentUser},
                                             {"current database", Kind::CurrentDatabase}}))
        return MakeExpr(Special{*kind}, position);
    Fail(Peek().reserved ? "a reserved word is no name" : "expected a value");
}

ExprPtr Grammar::NameOrCall() {
    const std::size_t position = Position();
    Name name{{}, {}, Identifier()};
    while (name.owner.empty() && Accept("."))
        name = {std::move(name.table), std::move(name.name), Identifier()};

    if (name.owner.empty() && At("("))
        return MakeExpr(CallOf({std::move(name.table), std::move(name.name)}), position);
    if (!name.table.empty() && SameName(name.name, "nextval"))
        return MakeExpr(SequenceValue{{name.owner, name.table}}, position);
    return MakeExpr(std::move(name), position);
}

FunctionCall Grammar::CallOf(QualifiedName function) {
    FunctionCall call;
    call.function = std::move(function);
    Expect("(");
    call.star = Accept("*");
    if (!call.star && !At(")")) {
        if (TakesDatePart(call.function) && Peek().kind == Token::Kind::Word) {
            const Token& part = Take();
            call.arguments.push_back(MakeExpr(Literal{Literal::Kind::String, part.text}, part.begin));
            Expect(",");
        }
        call.distinct = !Accept("all") && Accept("distinct");
        std::ranges::move(ValueList(), std::back_inserter(call.arguments));
        call.orderBy = OptionalOrderBy();
    }
    Expect(")");
    if (Accept("over"))
        call.over = Bracketed([this] { return WindowClause(); });
    return call;
}

Window Grammar::WindowClause() {
    Window window;
    if (Accept("partition by"))
        window.partitionBy = ValueList();
    window.orderBy = OptionalOrderBy();
    return window;
}

Case Grammar::CaseValue() {
    Case value;
    if (!At("when"))
        value.operand = ValueExpression();
    do {
        Expect("when");
        ExprPtr test = value.operand ? ValueExpression() : Condition();
        Expect("then");
        value.whens.push_back({std::move(test), ValueExpression()});
    } while (At("when"));
    if (Accept("else"))
        value.otherwise = ValueExpression();
    Expect("end");
    Accept("case");
    return value;
}

IfValue Grammar::IfExpression() {
    IfValue value;
    value.condition = Condition();
    Expect("then");
    value.then = ValueExpression();
    if (Accept("else"))
        value.otherwise = ValueExpression();
    ExpectAny({"endif", "end if"});
    return value;
}

Exprs Grammar::ValueList() {
    return CommaList([this] { return ValueExpression(); });
}

std::vector<OrderItem> Grammar::OptionalOrderBy() {
    if (!Accept("order by"))
        return {};
    return CommaList([this] { return OrderItem{ValueExpression(), !Accept("asc") && Accept("desc")}; });
}

std::vector<Argument> Grammar::Arguments() {
    return CommaList([this] {
        Argument argument;
        if (Peek(1).key == "=") {
            argument.name = Identifier();
            Take();
        }
        argument.value = ValueExpression();
        if (m_transactSql)
            AcceptAny({"output", "out"});
        return argument;
    });
}

std::vector<Argument> Grammar::BracketedArguments() {
    return Bracketed([this] { return At(")") ? std::vector<Argument>() : Arguments(); });
}

TypeName Grammar::DataType() {
    const std::size_t position = Position();
    TypeName type;
    if (AtAny({"unsigned", "long"}))
        type.name = Take().key + " ";
    if (const auto folded = AcceptOneOf<const char*>({{"integer", "int"}, {"character", "char"}, {"dec", "decimal"}}))
        type.name += *folded;
    else if (Peek().kind == Token::Kind::Word || Peek().kind == Token::Kind::QuotedName)
        type.name += FoldName(Take().text);

    std::vector<int> sizes;
    if (Accept("(")) {
        sizes = CommaList([this] { return static_cast<int>(std::clamp<std::int64_t>(IntegerLiteral(), -1, INT_MAX)); });
        AcceptAny({"char", "byte"});
        Expect(")");
        type.size = sizes.front();
        if (sizes.size() > 1)
            type.scale = sizes[1];
    }
    if (sizes.size() > 2 || !TypeFromName(type.name, sizes))
        FailAt(position, "expected a data type");
    return type;
}

} // namespace StandIn::Sql::Ast
