// Conversions and comparisons of values.
#include "StandIn/Server/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "StandIn/Server/Calendar.h"
#include "StandIn/Server/Clock.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

[[noreturn]] void CannotConvert(const Value& value, const std::string& target) {
    throw Error(kConversionFailed, "Cannot convert '" + value.ToText() + "' to " + target);
}

[[noreturn]] void OutOfRange(const Value& value, const Type& type) {
    throw Error(kOutOfRange, "Value " + value.ToText() + " out of range for " + ToString(type));
}

bool IsTemporal(const Value& value) {
    return value.Kind() >= ValueKind::Date;
}

bool IsString(const Value& value) {
    return value.Kind() == ValueKind::Text || value.Kind() == ValueKind::Binary;
}

// A text or binary value as a number. The bytes of a binary one are big-endian.
Value AsNumber(const Value& value) {
    if (value.Kind() == ValueKind::Text)
        return ParseNumber(value.Bytes());
    if (value.Kind() != ValueKind::Binary || value.Bytes().size() > sizeof(std::int64_t))
        CannotConvert(value, "a number");
    std::uint64_t bits = 0;
    for (const char byte : value.Bytes())
        bits = bits << 8 | static_cast<unsigned char>(byte);
    return Value::Integer(static_cast<std::int64_t>(bits));
}

template <class Signed>
bool Fits(std::int64_t number, bool isUnsigned) {
    return isUnsigned ? std::in_range<std::make_unsigned_t<Signed>>(number) : std::in_range<Signed>(number);
}

Value ToIntegerType(const Value& value, const Type& type) {
    if (type.kind == TypeKind::Bit)
        return Value::Integer(value.ToDouble() != 0);
    const std::int64_t number = value.ToInteger();
    const bool fits = type.kind == TypeKind::TinyInt    ? Fits<std::int8_t>(number, true)
                      : type.kind == TypeKind::SmallInt ? Fits<std::int16_t>(number, type.isUnsigned)
                      : type.kind == TypeKind::Integer  ? Fits<std::int32_t>(number, type.isUnsigned)
                                                        : Fits<std::int64_t>(number, type.isUnsigned);
    if (!fits)
        OutOfRange(value, type);
    return Value::Integer(number);
}

Value ToDecimalType(const Value& value, const Type& type) {
    const Decimal number = value.ToDecimal().Rounded(type.scale);
    if (number.IntegralDigits() > type.width - type.scale)
        OutOfRange(value, type);
    return Value::Exact(number);
}

Value ToFloatType(const Value& value, const Type& type) {
    const double number = value.ToDouble();
    const bool single = type.kind == TypeKind::Real;
    if (!(std::abs(number) <= (single ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max())))
        OutOfRange(value, type);
    if (!single)
        return Value::Double(number);
    // Kept as the shortest decimal that the single-precision number stands for, which is how it is shown.
    char text[32];
    return Value::Double(ParseNumber({text, std::to_chars(text, std::end(text), float(number)).ptr}).ToDouble());
}

std::string BigEndian(std::int64_t number) {
    std::string bytes(std::in_range<std::int32_t>(number) ? 4 : 8, '\0');
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, number >>= 8)
        *byte = static_cast<char>(number);
    return bytes;
}

Value ToStringType(Value value, const Type& type, bool mayCut) {
    const auto width = static_cast<std::size_t>(type.width);
    const ValueKind kind = type.IsText() ? ValueKind::Text : ValueKind::Binary;
    if (value.Kind() == kind && (width == 0 || value.Bytes().size() <= width))
        return value;
    const bool bits = type.IsBinary() && value.Kind() == ValueKind::Integer;
    std::string bytes = bits ? BigEndian(value.ToInteger()) : value.ToText();
    if (width != 0 && bytes.size() > width) {
        if (!mayCut && (type.IsBinary() || bytes.find_first_not_of(' ', width) != std::string::npos))
            throw Error(kTruncated, "Right truncation of string data: " + std::to_string(bytes.size()) +
                                        " bytes do not fit " + ToString(type));
        bytes.resize(width);
    }
    return type.IsText() ? Value::Text(std::move(bytes)) : Value::Binary(std::move(bytes));
}

Value ToTemporalType(const Value& value, const Type& type) {
    const std::int64_t moment = value.ToMicroseconds();
    if (type.kind == TypeKind::Time)
        return Value::Time(TimeOfDay(moment));
    if (value.Kind() == ValueKind::Time)
        CannotConvert(value, ToString(type));
    return type.kind == TypeKind::Date ? Value::Date(moment - TimeOfDay(moment)) : Value::Timestamp(moment);
}

Value ToType(Value value, const Type& type, bool mayCut) {
    if (value.IsNull() || type.kind == TypeKind::Null)
        return value;
    if (type.IsInteger())
        return ToIntegerType(value, type);
    if (type.kind == TypeKind::Decimal)
        return ToDecimalType(value, type);
    if (type.IsFloat())
        return ToFloatType(value, type);
    return type.IsTemporal() ? ToTemporalType(value, type) : ToStringType(std::move(value), type, mayCut);
}

template <class T>
int Order(const T& left, const T& right) {
    return (left > right) - (left < right);
}

// Must agree with SQLite's NOCASE, which orders the same texts in indexes and joins.
int CompareWithoutCase(std::string_view left, std::string_view right) {
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (const int difference = fold(left[i]) - fold(right[i]))
            return difference;
    }
    return Order(left.size(), right.size());
}

} // namespace

std::int64_t Value::ToInteger() const {
    if (m_kind == ValueKind::Null || m_kind == ValueKind::Integer)
        return std::get<std::int64_t>(m_content);
    return m_kind == ValueKind::Decimal || m_kind == ValueKind::Double ? ToDecimal().ToInteger()
                                                                       : AsNumber(*this).ToInteger();
}

Decimal Value::ToDecimal() const {
    switch (m_kind) {
    case ValueKind::Null:
    case ValueKind::Integer:
        return Decimal(ToInteger());
    case ValueKind::Decimal:
        return std::get<Decimal>(m_content);
    case ValueKind::Double:
        return Decimal::FromDouble(ToDouble());
    default:
        return AsNumber(*this).ToDecimal();
    }
}

double Value::ToDouble() const {
    switch (m_kind) {
    case ValueKind::Null:
    case ValueKind::Integer:
        return static_cast<double>(ToInteger());
    case ValueKind::Decimal:
        return ToDecimal().ToDouble();
    case ValueKind::Double:
        return std::get<double>(m_content);
    default:
        return AsNumber(*this).ToDouble();
    }
}

std::string Value::ToText() const {
    switch (m_kind) {
    case ValueKind::Null:
        return {};
    case ValueKind::Integer:
        return std::to_string(ToInteger());
    case ValueKind::Decimal:
        return ToDecimal().ToText();
    case ValueKind::Double: {
        char text[32];
        return {text, std::to_chars(text, std::end(text), ToDouble(), std::chars_format::general, 15).ptr};
    }
    case ValueKind::Date:
        return FormatMoment(ToMicroseconds(), DateFormats::InForce()->date);
    case ValueKind::Time:
        return FormatMoment(ToMicroseconds(), "HH:NN:SS.SSS");
    case ValueKind::Timestamp:
        return FormatMoment(ToMicroseconds(), DateFormats::InForce()->timestamp);
    default:
        return Bytes();
    }
}

std::int64_t Value::ToMicroseconds() const {
    if (IsNull() || IsTemporal(*this))
        return std::get<std::int64_t>(m_content);
    const auto moment = m_kind == ValueKind::Text ? ParseMoment(Bytes()) : std::nullopt;
    if (!moment)
        CannotConvert(*this, "a date or time");
    return *moment;
}

Type TypeOf(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Null:
        return {};
    case ValueKind::Integer:
        return std::in_range<std::int32_t>(value.ToInteger()) ? kInteger : kBigInt;
    case ValueKind::Decimal: {
        const Decimal number = value.ToDecimal();
        return {TypeKind::Decimal, std::max(1, number.IntegralDigits() + number.Scale()), number.Scale()};
    }
    case ValueKind::Double:
        return kDouble;
    case ValueKind::Date:
        return kDate;
    case ValueKind::Time:
        return {TypeKind::Time};
    case ValueKind::Timestamp:
        return kTimestamp;
    default:
        const bool text = value.Kind() == ValueKind::Text;
        if (value.Bytes().size() > kMaxWidth)
            return text ? kLongVarchar : kLongBinary;
        return {text ? TypeKind::Varchar : TypeKind::Varbinary, std::max(1, static_cast<int>(value.Bytes().size()))};
    }
}

Value ParseNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return Value::Integer(0);
    const std::string_view digits = text.substr(start, text.find_last_not_of(' ') + 1 - start);
    const auto readAs = [&](auto& number) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc{} && end == digits.data() + digits.size();
    };
    if (std::int64_t integer = 0; readAs(integer))
        return Value::Integer(integer);
    if (digits.find_first_of("eE") == std::string_view::npos) {
        if (const auto decimal = Decimal::Parse(digits))
            return Value::Exact(*decimal);
    } else if (double number = 0; readAs(number) && std::isfinite(number)) {
        return Value::Double(number);
    }
    CannotConvert(Value::Text(std::string(text)), "a number");
}

Value Convert(Value value, const Type& type) {
    return ToType(std::move(value), type, false);
}

Value Cast(Value value, const Type& type) {
    return ToType(std::move(value), type, true);
}

int Compare(const Value& left, const Value& right) {
    const auto either = [&](ValueKind kind) { return left.Kind() == kind || right.Kind() == kind; };
    if (either(ValueKind::Null))
        return Order(!left.IsNull(), !right.IsNull());
    if (IsString(left) && IsString(right))
        return either(ValueKind::Binary) ? left.Bytes().compare(right.Bytes())
                                         : CompareWithoutCase(left.Bytes(), right.Bytes());
    if (IsTemporal(left) || IsTemporal(right))
        return Order(left.ToMicroseconds(), right.ToMicroseconds());
    if (either(ValueKind::Double))
        return Order(left.ToDouble(), right.ToDouble());
    if (left.Kind() == ValueKind::Integer && right.Kind() == ValueKind::Integer)
        return Order(left.ToInteger(), right.ToInteger());
    return left.ToDecimal().Compare(right.ToDecimal());
}

Value CurrentTimestamp() {
    return Value::Timestamp(ReadClock());
}

} // namespace StandIn::Sql
