// Small conveniences over the embedded-SQL client.
#pragma once

#include "Client/EmbeddedSql.h"
#include "Host/Database.h"

#include <cstddef>

namespace Sql {

inline SQLVAR StringVariable(char* buffer, std::uint16_t size) {
    return {DT_STRING, size, buffer, nullptr, {}};
}

inline SQLVAR IntegerVariable(std::int32_t& value) {
    return {DT_INT, sizeof value, &value, nullptr, {}};
}

template <class... Variables>
SQLDA Descriptor(Variables... variables) {
    constexpr std::int16_t count = sizeof...(variables);
    constexpr auto size = static_cast<std::int32_t>(offsetof(SQLDA, sqlvar) + count * sizeof(SQLVAR));
    return {{'S', 'Q', 'L', 'D', 'A', ' ', ' ', ' '}, size, count, count, {variables...}};
}

// Hands the last call's code and error text to the host's error handler.
inline DBMgr::ErrorHandlerCodes ReportError(SQLCA* sqlca, const Util::SourceContext& context) {
    char message[512] = {};
    sqlerror_message(sqlca, message, sizeof message);
    return DBMgr::DBManager::ErrorHandler(context, sqlca->sqlcode, message, 0);
}

} // namespace Sql
