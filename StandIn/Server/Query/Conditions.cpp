// Comparisons, three-valued logic and LIKE.
#include <cctype>

#include "StandIn/Server/Query/Operators.h"

namespace StandIn::Sql {
namespace {

// Builds the condition terms of a query: comparisons, AND, OR, NOT, IS NULL, IN and LIKE. Apart
// from LIKE, which is a call to MatchesLike, each carries both a SQL spelling, with a $ for each
// operand, and a function that computes the same truth in C++, so the two must agree. Truth is 1,
// 0 or NULL. ComparedWith first casts the operands to types that suit each other, so that the
// functions can hand the values straight to Compare.
constexpr Type kTruth{TypeKind::Bit};
constexpr Type kAnyDecimal{TypeKind::Decimal, Decimal::kMaxDigits, 12};

// The parentheses keep a condition whole when its spelling takes the place of a $ in another one,
// as in NOT (a OR b).
TermPtr MakeCondition(std::string spelling, Terms operands, Function function) {
    return MakeTerm({.kind = Term::Kind::Condition,
                     .type = kTruth,
                     .operands = std::move(operands),
                     .function = std::move(function),
                     .spelling = '(' + spelling + ')'});
}

// Of the order that Compare gives, just the sign counts. The default case is <>.
bool Holds(Ast::Comparison::Op op, int order) {
    using enum Ast::Comparison::Op;
    switch (op) {
    case Equal:
        return order == 0;
    case Less:
        return order < 0;
    case LessOrEqual:
        return order <= 0;
    case Greater:
        return order > 0;
    case GreaterOrEqual:
        return order >= 0;
    default:
        return order != 0;
    }
}

// std::tolower is undefined for negative values, which a plain char above 127 may have; hence the
// cast.
int Fold(char c) {
    return std::tolower(static_cast<unsigned char>(c));
}

bool InClass(char c, std::string_view members) {
    // A lone ^ is an ordinary member. When the class is negated, the loop starts at 1 to pass over
    // the ^.
    const bool negated = members.size() > 1 && members[0] == '^';
    bool found = false;
    for (std::size_t i = negated; i < members.size(); ++i) {
        const char low = members[i];
        // For a-f the index jumps to the f, and the character is tested against both ends. A
        // hyphen in last place has no upper end after it and stands for itself.
        if (i + 2 < members.size() && members[i + 1] == '-')
            i += 2;
        found |= Fold(c) >= Fold(low) && Fold(c) <= Fold(members[i]);
    }
    return found != negated;
}

// How much of the pattern's start matches the character; 0 if it does not.
std::size_t MatchOne(char c, std::string_view pattern, std::string_view escape) {
    // An escape character that ends the pattern has nothing to escape and goes through the tests
    // below like any other.
    if (pattern.size() > 1 && !escape.empty() && pattern[0] == escape[0])
        return Fold(c) == Fold(pattern[1]) ? 2 : 0;
    if (pattern[0] == '[') {
        // The search starts at 2 so that a bracket right after the opening one is a member: "[]]"
        // is a class of ] alone and uses 3 characters. Without a closing bracket, the [ is
        // compared as itself.
        if (const std::size_t end = pattern.find(']', 2); end != std::string_view::npos)
            return InClass(c, pattern.substr(1, end - 1)) ? end + 1 : 0;
    }
    return pattern[0] == '_' || Fold(c) == Fold(pattern[0]);
}

} // namespace

// For "abcbd" and "a%bd", the % saves "bcbd" with the pattern "bd". The b matches but c does not,
// so the saved text shrinks to "cbd", fails again, shrinks to "bd" and matches to the end.
bool MatchesLike(std::string_view text, std::string_view pattern, std::string_view escape) {
    // On a mismatch the latest % takes one more character; earlier ones need never be reconsidered.
    std::optional<std::pair<std::string_view, std::string_view>> retry;
    while (!text.empty()) {
        if (pattern.starts_with('%')) {
            pattern.remove_prefix(1);
            retry = {text, pattern};
        } else if (const std::size_t used = pattern.empty() ? 0 : MatchOne(text[0], pattern, escape)) {
            text.remove_prefix(1);
            pattern.remove_prefix(used);
        } else if (retry) {
            retry->first.remove_prefix(1);
            std::tie(text, pattern) = *retry;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern must be able to match nothing, as a run
    // of % can.
    return pattern.find_first_not_of('%') == std::string_view::npos;
}

// Casts one side of a comparison to suit the other's type, or leaves it alone where the other side
// has to give way. Against an INTEGER the text '1.5' becomes a DOUBLE, while the INTEGER stays as
// it is.
TermPtr ComparedWith(TermPtr term, const Type& other) {
    const Type type = term->type;
    if (type.kind == TypeKind::Null || type.IsTemporal())
        return term;
    if (other.IsTemporal())
        return MakeCast(std::move(term), other.kind == TypeKind::Time ? other : kTimestamp);
    // A floating-point term is left alone here; it is the decimal facing it that becomes a DOUBLE,
    // further down.
    if (other.kind == TypeKind::Decimal && !type.IsFloat())
        return Encoded(std::move(term), type.IsInteger() ? AsDecimal(type) : kAnyDecimal);
    // SQLite compares integers with floating-point numbers by value.
    if (other.IsNumeric() && !type.IsNumeric())
        return MakeCast(std::move(term), type.IsText() ? kDouble : kBigInt);
    if (other.IsFloat() && type.kind == TypeKind::Decimal)
        return MakeCast(std::move(term), kDouble);
    return other.IsBinary() && type.IsText() ? MakeCast(std::move(term), kLongBinary) : term;
}

TermPtr MakeComparison(Ast::Comparison::Op op, TermPtr left, TermPtr right) {
    // An index serves only a comparison under its own collation, which is NOCASE whatever the type.
    static constexpr const char* kSpellings[] = {"=", "<>", "<", "<=", ">", ">="};
    // The operator's number is the index, so the spellings must keep the order of
    // Ast::Comparison::Op.
    const std::string spelling = std::string("$ ") + kSpellings[static_cast<int>(op)] + " $ COLLATE NOCASE";
    // Each side is cast by the other's original type, so left and right are copied and not moved.
    return MakeCondition(spelling, {ComparedWith(left, right->type), ComparedWith(right, left->type)},
                         [op](const Operands& operands) {
                             const Value a = operands[0];
                             const Value b = operands[1];
                             return a.IsNull() || b.IsNull() ? Value() : Value::Integer(Holds(op, Compare(a, b)));
                         });
}

// A decisive operand, 0 for AND and 1 for OR, settles the result at once. A NULL has to wait,
// since a later operand may still decide: NULL AND 0 is 0, but NULL AND 1 is NULL.
TermPtr MakeLogical(Ast::Logical::Op op, Terms operands) {
    const bool decisive = op == Ast::Logical::Op::Or;
    const std::string spelling = Placeholders(operands.size(), decisive ? " OR " : " AND ");
    return MakeCondition(spelling, std::move(operands), [decisive](const Operands& given) {
        Value result = Value::Integer(!decisive);
        for (std::size_t i = 0; i < given.Count(); ++i) {
            const Value truth = given[i];
            if (truth.IsNull())
                result = truth;
            else if (truth.ToInteger() == decisive)
                return truth;
        }
        return result;
    });
}

TermPtr MakeNot(TermPtr operand) {
    return MakeCondition("NOT $", {std::move(operand)}, [](const Operands& operands) {
        const Value truth = operands[0];
        return truth.IsNull() ? truth : Value::Integer(!truth.ToInteger());
    });
}

TermPtr MakeIsNull(TermPtr operand) {
    return MakeCondition("$ IS NULL", {std::move(operand)},
                         [](const Operands& operands) { return Value::Integer(operands[0].IsNull()); });
}

TermPtr MakeIn(TermPtr value, Terms list) {
    // The value is cast for each item's type in turn, and then the items follow the type that it
    // ended with, so that one value can be compared with the whole list.
    for (const TermPtr& item : list)
        value = ComparedWith(value, item->type);
    for (TermPtr& item : list)
        item = ComparedWith(item, value->type);
    // Counts the items before the value joins them as operand 0.
    const std::string spelling = "$ COLLATE NOCASE IN (" + Placeholders(list.size()) + ')';
    list.insert(list.begin(), value);
    return MakeCondition(spelling, std::move(list), [](const Operands& operands) {
        const Value sought = operands[0];
        Value result = Value::Integer(0);
        for (std::size_t i = 1; i < operands.Count(); ++i) {
            const Value item = operands[i];
            // A NULL leaves the result open until a match turns up: 5 IN (NULL, 5) is 1, but 5 IN
            // (NULL, 6) is NULL.
            if (sought.IsNull() || item.IsNull())
                result = Value();
            else if (Compare(sought, item) == 0)
                return Value::Integer(1);
        }
        return result;
    });
}

TermPtr MakeLike(Terms operands) {
    return MakeStrictCall("like", kTruth, std::move(operands), [](const Row& values) {
        // The escape operand is optional, and MatchOne looks at its first character alone.
        const std::string escape = values.size() > 2 ? values[2].ToText() : "";
        return Value::Integer(MatchesLike(values[0].ToText(), values[1].ToText(), escape));
    });
}

} // namespace StandIn::Sql
