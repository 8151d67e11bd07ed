// Arithmetic, concatenation and the expressions that choose between values.
#include "StandIn/Server/Query/Operators.h"

#include <algorithm>
#include <cmath>

#include "StandIn/Server/Calendar.h"
#include "StandIn/Server/Encoding.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

using Op = Ast::Binary::Op;

// Builds the terms for arithmetic, concatenation, casts and the expressions that choose between
// values. MakeBinary looks at the operand types and passes on to Concatenation, Bitwise,
// DateArithmetic or Arithmetic; these fix the result type while the query is being bound and
// supply the function that later computes each value. The choosing expressions bring their
// branches to one encoding with Unify. They also carry a SQL spelling, which must give the same
// result as their function.
std::string NameOf(Op op) {
    return "operator " + std::to_string(static_cast<int>(op));
}

// A result too wide for a plain DECIMAL loses fractional digits, but keeps as many as a plain DECIMAL has.
Type DecimalResult(int integral, int scale) {
    if (integral + scale <= kPlainDecimal.width)
        return {TypeKind::Decimal, integral + scale, scale};
    // Were a plain DECIMAL 30 digits wide with 6 places, then 20 integral and 15 fractional digits
    // would keep max(6, 10) = 10 places. With 28 integral digits it would be max(6, 2) = 6, at the
    // cost of integral digits.
    const int kept = std::max(std::min(scale, kPlainDecimal.scale), kPlainDecimal.width - integral);
    return {TypeKind::Decimal, kPlainDecimal.width, kept};
}

Type ArithmeticType(Op op, const Type& left, const Type& right) {
    const auto asNumber = [](const Type& type) {
        // Text is reckoned with as a plain DECIMAL and a binary value as a BIGINT.
        return type.IsText() ? kPlainDecimal : type.IsBinary() ? kBigInt : type;
    };
    const Type common = CommonType(CommonType(asNumber(left), asNumber(right)), kInteger);
    if (common.kind != TypeKind::Decimal)
        return common;
    const Type a = AsDecimal(left);
    const Type b = AsDecimal(right);
    // DECIMAL(5,2) times DECIMAL(4,1) has up to 3 + 3 digits before the point and 2 + 1 after it.
    if (op == Op::Multiply)
        return DecimalResult(a.width - a.scale + b.width - b.scale, a.scale + b.scale);
    // A small divisor enlarges the result by up to one digit for each of its decimal places:
    // 999.99 divided by 0.1 is 9999.9.
    if (op == Op::Divide)
        return DecimalResult(a.width - a.scale + b.scale, a.scale + kPlainDecimal.scale);
    // The extra digit is for a carry, as in 999.99 + 999.99 = 1999.98. Modulo gets its type here
    // as well.
    return DecimalResult(std::max(a.width - a.scale, b.width - b.scale) + 1, common.scale);
}

Decimal Calculate(Op op, const Decimal& left, const Decimal& right, int scale) {
    switch (op) {
    case Op::Add:
        return left + right;
    case Op::Subtract:
        return left - right;
    case Op::Multiply:
        return left * right;
    case Op::Divide:
        return left.DividedBy(right, scale);
    default: {
        // For 7 and 4 the quotient 1.75 rounds to 2 and leaves -1, whose sign is not that of 7, so
        // 4 is added to give 3. For -7 and 4 the result is -3: it takes the sign of the left
        // operand, as with % and std::fmod.
        const Decimal rest = left - left.DividedBy(right, 0) * right; // of the nearest multiple, which may overshoot
        if (rest.Sign() == 0 || rest.Sign() == left.Sign())
            return rest;
        return right.Sign() == left.Sign() ? rest + right : rest - right;
    }
    }
}

double Calculate(Op op, double left, double right) {
    return op == Op::Add        ? left + right
           : op == Op::Subtract ? left - right
           : op == Op::Multiply ? left * right
           : op == Op::Divide   ? left / right
                                : std::fmod(left, right);
}

// A zero divisor must be refused beforehand, as Arithmetic does, since / and % are undefined for
// it.
std::int64_t Calculate(Op op, std::int64_t left, std::int64_t right) {
    // The smallest integer divided by -1 overflows, and % is undefined there too. The remainder by
    // -1 is 0 in any case, while the quotient is left to the decimals below.
    if (op == Op::Modulo)
        return right == -1 ? 0 : left % right;
    if (op == Op::Divide && right != -1)
        return left / right;
    // Decimals have room for any result, and refuse to become an integer that it does not fit.
    return Calculate(op, Decimal(left), Decimal(right), 0).ToInteger();
}

TermPtr Arithmetic(Op op, TermPtr left, TermPtr right) {
    const Type type = ArithmeticType(op, left->type, right->type);
    return MakeStrictCall(NameOf(op), type, {std::move(left), std::move(right)}, [op, type](const Row& values) {
        // Tested for all types alike, so that a floating-point division fails too instead of
        // giving infinity or NaN.
        if ((op == Op::Divide || op == Op::Modulo) && values[1].ToDouble() == 0)
            throw Error(kDivisionByZero, "Division by zero");
        if (type.IsFloat())
            return Value::Double(Calculate(op, values[0].ToDouble(), values[1].ToDouble()));
        if (type.IsInteger())
            return Value::Integer(Calculate(op, values[0].ToInteger(), values[1].ToInteger()));
        return Value::Exact(Calculate(op, values[0].ToDecimal(), values[1].ToDecimal(), type.scale));
    });
}

// Days may be added to a date or taken from it, and one date taken from another gives days.
TermPtr DateArithmetic(Op op, TermPtr left, TermPtr right) {
    // In an addition the date may stand on the right; after the swap the code below can expect it
    // on the left.
    if (op == Op::Add && !left->type.IsTemporal())
        std::swap(left, right);
    // This is for two DATEs. If either side is a TIMESTAMP, the subtraction is refused below.
    if (op == Op::Subtract && left->type == kDate && right->type == kDate) {
        return MakeStrictCall(NameOf(op), kInteger, {left, right}, [](const Row& values) {
            return Value::Integer((values[0].ToMicroseconds() - values[1].ToMicroseconds()) / kDay);
        });
    }
    // The comparison relies on Add and Subtract being the first operators in Op. Text is refused
    // as a number of days and not converted.
    if (op > Op::Subtract || right->type.IsTemporal() || right->type.IsText())
        throw Error(kConversionFailed,
                    "No such arithmetic on " + ToString(left->type) + " and " + ToString(right->type));
    return MakeStrictCall(NameOf(op), left->type, {left, right}, [op](const Row& values) {
        // Zero plus or minus the number gives the signed count of days. The typed zero selects the
        // integer overload, which refuses a negation that does not fit.
        const std::int64_t days = Calculate(op, std::int64_t{0}, values[1].ToInteger());
        return Value::Timestamp(AddUnits(values[0].ToMicroseconds(), days, kDay));
    });
}

Type BitwiseType(const Type& left, const Type& right) {
    return left.IsInteger() && right.IsInteger() ? CommonType(left, right) : kBigInt;
}

TermPtr Bitwise(Op op, TermPtr left, TermPtr right) {
    const Type type = BitwiseType(left->type, right->type);
    return MakeStrictCall(NameOf(op), type, {std::move(left), std::move(right)}, [op](const Row& values) {
        const std::int64_t a = values[0].ToInteger();
        const std::int64_t b = values[1].ToInteger();
        return Value::Integer(op == Op::BitAnd ? a & b : op == Op::BitOr ? a | b : a ^ b);
    });
}

TermPtr Concatenation(TermPtr left, TermPtr right) {
    const auto widthOf = [](const Type& type) {
        constexpr int kWrittenWidth = 40; // enough for any number or date
        // Width 0 is taken as no limit, and one more than the maximum forces the long type below.
        // VARCHAR(10) with an INTEGER gives a width of 10 + 40 = 50.
        if (type.IsText() || type.IsBinary())
            return type.width == 0 ? kMaxWidth + 1 : type.width;
        return type.kind == TypeKind::Null ? 1 : kWrittenWidth;
    };
    const bool binary = left->type.IsBinary() && right->type.IsBinary();
    Type type{binary ? TypeKind::Varbinary : TypeKind::Varchar, widthOf(left->type) + widthOf(right->type)};
    if (type.width > kMaxWidth)
        type = binary ? kLongBinary : kLongVarchar;
    return MakeCall("||", type, {std::move(left), std::move(right)}, [binary](const Operands& operands) {
        std::string text = operands[0].ToText();
        text += operands[1].ToText();
        RequireModestLength(text.size());
        return binary ? Value::Binary(std::move(text)) : Value::Text(std::move(text));
    });
}

// Brings the operands from `first` on, at every `stride`, and the last one to their common type.
Type Unify(Terms& operands, std::size_t first, std::size_t stride) {
    // In a CASE the results stand at 1, 3 and so on, but the ELSE at an even index that the stride
    // misses, so the last operand is handled apart. Where the stride reaches it as well, the
    // second Encoded changes nothing.
    Type type = operands.back()->type;
    for (std::size_t i = first; i < operands.size(); i += stride)
        type = CommonType(type, operands[i]->type);
    for (std::size_t i = first; i < operands.size(); i += stride)
        operands[i] = Encoded(operands[i], type);
    operands.back() = Encoded(operands.back(), type);
    return type;
}

} // namespace

TermPtr MakeCast(TermPtr term, const Type& type) {
    return MakeCall("cast", type, {std::move(term)},
                    [type](const Operands& operands) { return Cast(operands[0], type); });
}

// A term that already shares the encoding keeps its own type, which is why the choosing functions
// still cast their result to the common one.
TermPtr Encoded(TermPtr term, const Type& type) {
    return SameEncoding(term->type, type) ? term : MakeCast(std::move(term), type);
}

// Negation is the only unary operator.
TermPtr MakeUnary(Ast::Unary::Op, TermPtr operand) {
    // Subtracting from zero brings the result type and the overflow check of a subtraction. A
    // DECIMAL is negated directly, because a subtraction would reckon with one digit more.
    if (operand->type.kind != TypeKind::Decimal)
        return Arithmetic(Op::Subtract, MakeConstant(Value::Integer(0)), std::move(operand));
    return MakeStrictCall("-", operand->type, {operand},
                          [](const Row& values) { return Value::Exact(-values[0].ToDecimal()); });
}

TermPtr MakeBinary(Op op, TermPtr left, TermPtr right) {
    const auto isString = [](const TermPtr& term) { return term->type.IsText() || term->type.IsBinary(); };
    // Two strings are joined by +, but one string and a number are added, so '5' + 1 is
    // arithmetic.
    if (op == Op::Concat || (op == Op::Add && isString(left) && isString(right)))
        return Concatenation(std::move(left), std::move(right));
    // Relies on the bit operators standing last in Op, with Concat already dealt with above.
    if (op >= Op::BitAnd)
        return Bitwise(op, std::move(left), std::move(right));
    if (left->type.IsTemporal() || right->type.IsTemporal())
        return DateArithmetic(op, std::move(left), std::move(right));
    return Arithmetic(op, std::move(left), std::move(right));
}

void RequireModestLength(std::size_t bytes) {
    // That is 268,435,456 bytes.
    constexpr std::size_t kLongestText = 1 << 28;
    if (bytes > kLongestText)
        throw Error(kOutOfRange, "The text is too long");
}

TermPtr MakeConcatenation(const Terms& parts) {
    // Starting from a text constant keeps the result text even if all the parts are binary.
    TermPtr text = MakeConstant(Value::Text(""));
    for (const TermPtr& part : parts)
        text = Concatenation(text, part);
    return text;
}

TermPtr MakeCase(Terms operands) {
    // Each condition, at an even index, is followed by its result, and the ELSE value comes last,
    // so the count is odd.
    const Type type = Unify(operands, 1, 2);
    std::string spelling = "CASE";
    for (std::size_t i = 1; i < operands.size(); i += 2)
        spelling += " WHEN $ THEN $";
    const auto choose = [type](const Operands& given) {
        // With five operands and no condition true, i stops at 4 and operand 4, the ELSE, is
        // taken. If the condition at 2 is the first to hold, it is operand 3.
        std::size_t i = 0;
        while (i + 1 < given.Count() && given[i].ToInteger() == 0)
            i += 2;
        return Cast(given[std::min(i + 1, given.Count() - 1)], type);
    };
    return MakeTerm(
        {.type = type, .operands = std::move(operands), .function = choose, .spelling = spelling + " ELSE $ END"});
}

// A NULL condition gives NULL, where a plain CASE WHEN would go to its ELSE. The spelling gets the
// same by naming 1 and 0 without an ELSE, so the condition has to be exactly 1, 0 or NULL.
TermPtr MakeIf(TermPtr condition, TermPtr then, TermPtr otherwise) {
    Terms operands{std::move(condition), std::move(then), std::move(otherwise)};
    const Type type = Unify(operands, 1, 1);
    const auto choose = [type](const Operands& given) {
        const Value truth = given[0];
        return truth.IsNull() ? truth : Cast(given[truth.ToInteger() ? 1 : 2], type);
    };
    return MakeTerm({.type = type,
                     .operands = std::move(operands),
                     .function = choose,
                     .spelling = "CASE $ WHEN 1 THEN $ WHEN 0 THEN $ END"});
}

TermPtr MakeCoalesce(Terms operands) {
    const Type type = Unify(operands, 0, 1);
    const std::string spelling = "coalesce(" + Placeholders(operands.size()) + ')';
    const auto choose = [type](const Operands& given) {
        Value value;
        // Stops at the first value that is not NULL, without asking for the later ones. If there
        // is none, the initial NULL is the result.
        for (std::size_t i = 0; i < given.Count() && value.IsNull(); ++i)
            value = given[i];
        return Cast(std::move(value), type);
    };
    return MakeTerm({.type = type, .operands = std::move(operands), .function = choose, .spelling = spelling});
}

// Three with the separator " AND " give "$ AND $ AND $", and none gives empty text. The count must
// be that of the operands which the $ signs stand for.
std::string Placeholders(std::size_t count, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.append(i == 0 ? "" : separator).append("$");
    return text;
}

} // namespace StandIn::Sql
