// The names of the data types, and which type holds the values of two others.
#include <algorithm>

#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Value.h"

namespace StandIn::Sql {
namespace {

struct NamedType {
    std::string_view name;
    Type type; // with its default sizes
    bool sized = false;
};

// The first name of a kind is the one that the catalogue shows.
constexpr NamedType kTypes[] = {
    {"bit", {TypeKind::Bit}},
    {"tinyint", {TypeKind::TinyInt}},
    {"unsigned tinyint", {TypeKind::TinyInt}},
    {"smallint", {TypeKind::SmallInt}},
    {"unsigned smallint", {TypeKind::SmallInt, 0, 0, true}},
    {"integer", {TypeKind::Integer}},
    {"int", {TypeKind::Integer}},
    {"unsigned int", {TypeKind::Integer, 0, 0, true}},
    {"unsigned integer", {TypeKind::Integer, 0, 0, true}},
    {"bigint", {TypeKind::BigInt}},
    {"unsigned bigint", {TypeKind::BigInt, 0, 0, true}},
    {"numeric", kPlainDecimal, true},
    {"decimal", kPlainDecimal, true},
    {"money", {TypeKind::Decimal, 19, 4}},
    {"float", {TypeKind::Real}, true},
    {"real", {TypeKind::Real}},
    {"double", {TypeKind::Double}},
    {"char", {TypeKind::Char, 1}, true},
    {"varchar", {TypeKind::Varchar, 1}, true},
    {"long varchar", {TypeKind::LongVarchar}},
    {"text", {TypeKind::LongVarchar}},
    {"xml", {TypeKind::LongVarchar}},
    {"binary", {TypeKind::Binary, 1}, true},
    {"varbinary", {TypeKind::Varbinary, 1}, true},
    {"long binary", {TypeKind::LongBinary}},
    {"image", {TypeKind::LongBinary}},
    {"date", {TypeKind::Date}},
    {"time", {TypeKind::Time}},
    {"timestamp", {TypeKind::Timestamp}},
    {"datetime", {TypeKind::Timestamp}},
    {"smalldatetime", {TypeKind::Timestamp}},
};

constexpr int kSinglePrecisionBits = 24;

Type CommonNumeric(const Type& narrow, const Type& wide) {
    if (wide.IsFloat())
        return kDouble;
    if (wide.kind == TypeKind::Decimal) {
        const Type other = AsDecimal(narrow);
        const int scale = std::max(wide.scale, other.scale);
        const int integral = std::max(wide.width - wide.scale, other.width - other.scale);
        return {TypeKind::Decimal, std::min(integral + scale, Decimal::kMaxDigits), scale};
    }
    if (narrow.isUnsigned == wide.isUnsigned || narrow.kind <= TypeKind::TinyInt)
        return wide;
    return wide.kind == TypeKind::SmallInt || (wide == kInteger && narrow.kind < wide.kind) ? kInteger : kBigInt;
}

} // namespace

std::optional<Type> TypeFromName(std::string_view name, const std::vector<int>& sizes) {
    const auto named = std::ranges::find_if(kTypes, [&](const NamedType& each) { return SameName(each.name, name); });
    if (named == std::end(kTypes))
        return std::nullopt;
    Type type = named->type;
    if (sizes.empty())
        return type;
    const bool decimal = type.kind == TypeKind::Decimal;
    if (!named->sized || sizes.size() > (decimal ? 2 : 1))
        return std::nullopt;
    if (type.IsFloat())
        return sizes[0] > kSinglePrecisionBits ? kDouble : type;
    type.width = sizes[0];
    type.scale = sizes.size() > 1 ? sizes[1] : 0;
    if (type.width < 1 || type.width > (decimal ? Decimal::kMaxDigits : kMaxWidth) || type.scale > type.width)
        return std::nullopt;
    return type;
}

std::string DomainName(const Type& type) {
    for (const NamedType& named : kTypes) {
        if (named.type.kind == type.kind && named.type.isUnsigned == type.isUnsigned)
            return std::string(named.name);
    }
    return "smallint"; // what a column of plain NULLs is described as
}

std::string ToString(const Type& type) {
    if (type.width == 0)
        return DomainName(type);
    const std::string scale = type.kind == TypeKind::Decimal ? ',' + std::to_string(type.scale) : "";
    return DomainName(type) + '(' + std::to_string(type.width) + scale + ')';
}

Type AsDecimal(const Type& type) {
    if (!type.IsInteger())
        return type.kind == TypeKind::Decimal ? type : kPlainDecimal;
    return {TypeKind::Decimal, type.kind == TypeKind::BigInt ? 19 : type.kind == TypeKind::Integer ? 10 : 5};
}

Type CommonType(const Type& left, const Type& right) {
    const Type& first = left.kind <= right.kind ? left : right;
    const Type& second = left.kind <= right.kind ? right : left;
    if (first == second || first.kind == TypeKind::Null)
        return second;
    if (second.IsNumeric())
        return CommonNumeric(first, second);
    if (second.IsTemporal())
        return first.IsTemporal() ? kTimestamp : second;
    if (first.IsNumeric()) // the text is read as a number, not the number written as text
        return CommonType(first, kInteger);
    if (first.width == 0 || second.width == 0)
        return second.IsText() ? kLongVarchar : kLongBinary;
    return {second.IsText() ? TypeKind::Varchar : TypeKind::Varbinary, std::max(first.width, second.width)};
}

} // namespace StandIn::Sql
