// The built-in functions on numbers.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Functions.h"

namespace StandIn::Sql {
namespace {

// Supplies the built-in functions on numbers through the table that NumberFunctions hands out.
// Builtin promises NULL for a NULL argument, so the functions do not test for it themselves.
// Rounding, signs and absolute values go through Decimal, while powers and logarithms use double.
// A result type is either fixed or comes from SameNumber, which combines a numeric type with
// INTEGER and takes DOUBLE for anything else.
Type SameNumber(const Type& type) {
    return type.IsNumeric() ? CommonType(type, kInteger) : kDouble;
}

int PlacesOf(const Row& arguments) {
    const std::int64_t scale = arguments[0].ToDecimal().Scale();
    // More places than the number has would change nothing, so 5 places for 12.34 become 2. The
    // bounds also keep the value within an int.
    return static_cast<int>(std::clamp<std::int64_t>(arguments[1].ToInteger(), -Decimal::kMaxDigits, scale));
}

Value Round(const Row& arguments) {
    return Value::Exact(arguments[0].ToDecimal().Rounded(PlacesOf(arguments)));
}

Value Truncate(const Row& arguments) {
    return Value::Exact(arguments[0].ToDecimal().Truncated(PlacesOf(arguments)));
}

// The nearest whole number in the direction, which is 1 or -1.
template <int kDirection>
Value Whole(const Row& arguments) {
    const Decimal number = arguments[0].ToDecimal();
    const Decimal whole = number.Truncated(0);
    // -2.5 truncates to -2 and leaves -0.5: ceiling, with direction 1, keeps the -2, while floor,
    // with -1, goes on to -3. A whole number leaves 0 and is kept by both.
    return Value::Exact((number - whole).Sign() == kDirection ? whole + Decimal(kDirection) : whole);
}

Value Sign(const Row& arguments) {
    return Value::Integer(arguments[0].ToDecimal().Sign());
}

Value Abs(const Row& arguments) {
    const Decimal number = arguments[0].ToDecimal();
    return Value::Exact(number.Sign() < 0 ? -number : number);
}

Value Power(const Row& arguments) {
    return Value::Double(std::pow(arguments[0].ToDouble(), arguments[1].ToDouble()));
}

Value Log10(const Row& arguments) {
    const double number = arguments[0].ToDouble();
    // std::log10 would give minus infinity or NaN here instead of failing.
    if (number <= 0)
        throw Error(kOutOfRange, "Value " + arguments[0].ToText() + " has no logarithm");
    return Value::Double(std::log10(number));
}

Value IsNumeric(const Row& arguments) {
    const std::string text = arguments[0].ToText();
    try {
        ParseNumber(text);
    } catch (const Error&) {
        return Value::Integer(0);
    }
    // Empty or blank text counts as no number, even if ParseNumber lets it pass.
    return Value::Integer(text.find_first_not_of(' ') != std::string::npos);
}

// Eight digits, or sixteen for a number or a binary value that needs them.
Value IntegerToHex(const Row& arguments) {
    const std::int64_t number = arguments[0].ToInteger();
    // A number is narrow if it fits 32 bits, signed or unsigned: -1 and 4294967295 both give
    // ffffffff. A binary value goes by its length in bytes.
    const bool wide = arguments[0].Kind() == ValueKind::Binary ? arguments[0].Bytes().size() > 4
                                                               : number < INT32_MIN || number > UINT32_MAX;
    std::string digits(wide ? 16 : 8, '0');
    auto bits = static_cast<std::uint64_t>(number);
    // Fills in the digits from the right, four bits at a time. For a narrow negative number the
    // upper half, all ones, is left out.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, bits >>= 4)
        *digit = "0123456789abcdef"[bits & 15];
    return Value::Text(std::move(digits));
}

Value HexToInteger(const Row& arguments) {
    const std::string text = arguments[0].ToText();
    // std::from_chars does not accept a 0x prefix itself.
    const char* start = text.data() + (text.starts_with("0x") || text.starts_with("0X") ? 2 : 0);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(start, text.data() + text.size(), bits, 16);
    // Refuses input without digits, a value beyond 32 bits, and anything after the last digit.
    if (error != std::errc{} || end != text.data() + text.size())
        throw Error(kConversionFailed, "Cannot convert '" + text + "' to an integer");
    // The top bit becomes the sign, so ffffffff gives -1, the reverse of IntegerToHex.
    return Value::Integer(static_cast<std::int32_t>(bits));
}

constexpr Builtin kFunctions[] = {
    {"abs", 1, 1, SameNumber, Abs},
    {"ceiling", 1, 1, Always<kDouble>, Whole<1>},
    {"floor", 1, 1, Always<kDouble>, Whole<-1>},
    {"hextoint", 1, 1, Always<kInteger>, HexToInteger},
    {"inttohex", 1, 1, Always<Type{TypeKind::Varchar, 16}>, IntegerToHex},
    {"isnumeric", 1, 1, Always<kInteger>, IsNumeric},
    {"log10", 1, 1, Always<kDouble>, Log10},
    {"power", 2, 2, Always<kDouble>, Power},
    {"round", 2, 2, SameNumber, Round},
    {"sign", 1, 1, Always<kInteger>, Sign},
    {"truncnum", 2, 2, SameNumber, Truncate},
};

} // namespace

std::span<const Builtin> NumberFunctions() {
    return kFunctions;
}

} // namespace StandIn::Sql
