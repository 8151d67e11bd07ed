// The client library's entry points, each passed on to the Client that its communication area belongs to.
#include "StandIn/Client/Client.h"
#include "StandIn/Host/Host.h"

#include <cstdio>

using StandIn::CallKind;

namespace {

StandIn::Client& ClientOf(SQLCA* sqlca) {
    return static_cast<StandIn::Client&>(*sqlca);
}

StandIn::TextRow ValuesOf(const SQLDA* input) {
    StandIn::TextRow values;
    for (int index = 0; input != nullptr && index < input->sqld; ++index) {
        const SQLVAR& variable = input->sqlvar[index];
        if (variable.sqltype == DT_STRING)
            values.emplace_back(static_cast<const char*>(variable.sqldata));
        else
            values.emplace_back(std::to_string(*static_cast<const std::int32_t*>(variable.sqldata)));
    }
    return values;
}

} // namespace

int db_verify_version_17() {
    return StandIn::Host::Current().Call(__func__).Succeeded();
}

void dbpp_execute_imm(SQLCA* sqlca, const char* text, int) {
    ClientOf(sqlca).Send({CallKind::Immediate, text});
}

void dbpp_prepare_exec_drop(SQLCA* sqlca, const char* text, SQLDA* input, SQLDA* output) {
    ClientOf(sqlca).Send({CallKind::PrepareExecuteDrop, text, ValuesOf(input)}, output);
}

void dbpp_setoption(SQLCA* sqlca, const char* user, const char* option, const char* value) {
    ClientOf(sqlca).Send(
        {CallKind::SetOption, std::string("SET OPTION ") + user + "." + option + " = '" + value + "'"});
}

void dbpp_commit(SQLCA* sqlca, int) {
    ClientOf(sqlca).Send({CallKind::Commit});
}

void dbpp_rollback(SQLCA* sqlca, int) {
    ClientOf(sqlca).Send({CallKind::Rollback});
}

void dbpp_prepare_describe_16(SQLCA* sqlca, const char*, const char*, std::int16_t* statement, const char* text, SQLDA*,
                              SQLDA*, int, int, int) {
    ClientOf(sqlca).Prepare(text, *statement);
}

void dbpp_open(SQLCA* sqlca, const char* cursor, const char*, const char*, std::int16_t* statement, SQLDA* input, int,
               int, int) {
    ClientOf(sqlca).Open(cursor, *statement, ValuesOf(input));
}

void dbpp_fetch(SQLCA* sqlca, const char* cursor, int, int, SQLDA* output, int, int) {
    ClientOf(sqlca).Fetch(cursor, output);
}

void dbpp_close(SQLCA* sqlca, const char* cursor) {
    ClientOf(sqlca).Close(cursor);
}

void dbpp_dropstmt(SQLCA* sqlca, const char*, const char*, std::int16_t* statement) {
    ClientOf(sqlca).Drop(*statement);
}

char* sqlerror_message(SQLCA* sqlca, char* buffer, int size) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", ClientOf(sqlca).Message().c_str());
    return buffer;
}
