// Moves values into and out of SQLite.
#include "StandIn/Server/Encoding.h"

#include <sqlite3.h>

namespace StandIn::Sql {
namespace {

// Hands the encoded value to whichever of the five calls takes its storage class.
void Encode(const Value& value, auto null, auto integer, auto real, auto text, auto blob) {
    switch (value.Kind()) {
    case ValueKind::Null:
        return null();
    case ValueKind::Integer:
        return integer(value.ToInteger());
    case ValueKind::Decimal:
        return blob(value.ToDecimal().ToSortKey());
    case ValueKind::Double:
        return real(value.ToDouble());
    case ValueKind::Text:
        return text(value.Bytes());
    case ValueKind::Binary:
        return blob(value.Bytes());
    default:
        return integer(value.ToMicroseconds());
    }
}

std::string_view BytesOf(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

} // namespace

bool SameEncoding(const Type& left, const Type& right) {
    return left.kind == right.kind || (left.IsInteger() && right.IsInteger()) || (left.IsText() && right.IsText()) ||
           (left.IsBinary() && right.IsBinary());
}

void BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    Encode(
        value, [&] { sqlite3_bind_null(statement, index); },
        [&](std::int64_t number) { sqlite3_bind_int64(statement, index, number); },
        [&](double number) { sqlite3_bind_double(statement, index, number); },
        [&](const std::string& text) {
            sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        },
        [&](const std::string& bytes) {
            sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        });
}

void SetResult(sqlite3_context* context, const Value& value) {
    Encode(
        value, [&] { sqlite3_result_null(context); },
        [&](std::int64_t number) { sqlite3_result_int64(context, number); },
        [&](double number) { sqlite3_result_double(context, number); },
        [&](const std::string& text) {
            sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        },
        [&](const std::string& bytes) {
            sqlite3_result_blob64(context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        });
}

Value ReadValue(sqlite3_value* value, const Type& type) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const std::int64_t number = sqlite3_value_int64(value);
        return type.kind == TypeKind::Date        ? Value::Date(number)
               : type.kind == TypeKind::Time      ? Value::Time(number)
               : type.kind == TypeKind::Timestamp ? Value::Timestamp(number)
                                                  : Value::Integer(number);
    }
    case SQLITE_FLOAT:
        return Value::Double(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return Value::Text(std::string(BytesOf(value)));
    case SQLITE_BLOB:
        if (type.kind == TypeKind::Decimal)
            return Value::Exact(Decimal::FromSortKey(BytesOf(value)).Rounded(type.scale));
        return Value::Binary(std::string(BytesOf(value)));
    default:
        return {};
    }
}

Value ReadColumn(sqlite3_stmt* statement, int column, const Type& type) {
    return ReadValue(sqlite3_column_value(statement, column), type);
}

} // namespace StandIn::Sql
