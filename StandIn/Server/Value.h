// The server's data types and values, and the conversions between them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "StandIn/Server/Decimal.h"

namespace StandIn::Sql {

// Numeric kinds are listed from the narrowest to the widest.
enum class TypeKind {
    Null, // of the literal NULL, which fits any type
    Bit,
    TinyInt,
    SmallInt,
    Integer,
    BigInt,
    Decimal,
    Real,
    Double,
    Char,
    Varchar,
    LongVarchar,
    Binary,
    Varbinary,
    LongBinary,
    Date,
    Time,
    Timestamp,
};

struct Type {
    TypeKind kind = TypeKind::Null;
    int width = 0; // length in bytes, or a decimal's precision; 0 for the other kinds
    int scale = 0;
    bool isUnsigned = false;

    bool operator==(const Type&) const = default;

    bool IsInteger() const { return kind >= TypeKind::Bit && kind <= TypeKind::BigInt; }
    bool IsFloat() const { return kind == TypeKind::Real || kind == TypeKind::Double; }
    bool IsNumeric() const { return kind >= TypeKind::Bit && kind <= TypeKind::Double; }
    bool IsText() const { return kind >= TypeKind::Char && kind <= TypeKind::LongVarchar; }
    bool IsBinary() const { return kind >= TypeKind::Binary && kind <= TypeKind::LongBinary; }
    bool IsTemporal() const { return kind >= TypeKind::Date; }
};

inline constexpr int kMaxWidth = 32767; // of a text or binary type that is not a long one

inline constexpr Type kInteger{TypeKind::Integer};
inline constexpr Type kBigInt{TypeKind::BigInt};
inline constexpr Type kPlainDecimal{TypeKind::Decimal, 30, 6};
inline constexpr Type kDouble{TypeKind::Double};
inline constexpr Type kLongVarchar{TypeKind::LongVarchar};
inline constexpr Type kLongBinary{TypeKind::LongBinary};
inline constexpr Type kDate{TypeKind::Date};
inline constexpr Type kTimestamp{TypeKind::Timestamp};

// The type that a declaration names, or nothing for an unknown name or impossible sizes. `name` is in any case, its
// words separated by one blank ("unsigned int", "long varchar"); `sizes` are the numbers in the parentheses.
std::optional<Type> TypeFromName(std::string_view name, const std::vector<int>& sizes = {});

std::string DomainName(const Type& type); // as the catalogue views show it: "numeric", "unsigned int"
std::string ToString(const Type& type);   // as it would be declared: "numeric(20,5)"

Type AsDecimal(const Type& type); // the decimal type that stands for it in arithmetic

// The type that holds values of both, as for the arms of a UNION or a CASE.
Type CommonType(const Type& left, const Type& right);

// In the order of Value's alternatives.
enum class ValueKind { Null, Integer, Decimal, Double, Text, Binary, Date, Time, Timestamp };

class Value {
public:
    Value() = default; // NULL

    static Value Integer(std::int64_t number) { return {ValueKind::Integer, number}; }
    static Value Exact(Decimal number) { return {ValueKind::Decimal, number}; }
    static Value Double(double number) { return {ValueKind::Double, number}; }
    static Value Text(std::string text) { return {ValueKind::Text, std::move(text)}; }
    static Value Binary(std::string bytes) { return {ValueKind::Binary, std::move(bytes)}; }
    // Microseconds since 1970-01-01 00:00 (a date is its midnight); for a time, since midnight.
    static Value Date(std::int64_t microseconds) { return {ValueKind::Date, microseconds}; }
    static Value Time(std::int64_t microseconds) { return {ValueKind::Time, microseconds}; }
    static Value Timestamp(std::int64_t microseconds) { return {ValueKind::Timestamp, microseconds}; }

    ValueKind Kind() const { return m_kind; }
    bool IsNull() const { return m_kind == ValueKind::Null; }

    // These convert as the server does, and throw -157 or -158 where it would. NULL gives 0 or an empty text.
    std::int64_t ToInteger() const;
    Decimal ToDecimal() const;
    double ToDouble() const;
    std::string ToText() const; // a binary value gives its bytes
    std::int64_t ToMicroseconds() const;

    const std::string& Bytes() const { return std::get<std::string>(m_content); } // of a text or binary value

    // Identity, for tests and containers: case counts and NULL equals NULL. SQL's comparison is Compare.
    bool operator==(const Value&) const = default;

private:
    using Content = std::variant<std::int64_t, Decimal, double, std::string>;
    Value(ValueKind kind, Content content) : m_kind(kind), m_content(std::move(content)) {}

    ValueKind m_kind = ValueKind::Null;
    Content m_content;
};

using Row = std::vector<Value>;

// The type that a literal or host variable with this value has.
Type TypeOf(const Value& value);

// The value of a numeric literal: an integer, a decimal or (with an exponent) a double. Throws -157 for other text.
Value ParseNumber(std::string_view text);

// Assignment to a column, variable or parameter: throws -157, -158, or -638 for a text that does not fit.
Value Convert(Value value, const Type& type);

// CAST: as Convert, but a text is cut to fit.
Value Cast(Value value, const Type& type);

// Negative, zero or positive. Texts compare without case, and NULL comes first.
int Compare(const Value& left, const Value& right);

Value CurrentTimestamp(); // never the same twice, so that stamps tell updates apart

} // namespace StandIn::Sql
