// The database client's embedded-SQL calls, as far as the library uses them. Each leaves its result in SQLCA::sqlcode:
// 0 for success, negative for an error, positive for a warning. Unnamed numbers are flags of the client's own.
#pragma once

#include <cstdint>

// The communication area of one connection.
struct SQLCA {
    std::int32_t sqlcode;
};

constexpr std::int16_t DT_STRING = 460; // zero-terminated
constexpr std::int16_t DT_INT = 496;    // signed, 32 bits

struct SQLVAR {
    std::int16_t sqltype;
    std::uint16_t sqllen;
    void* sqldata;
    std::int16_t* sqlind;
    char sqlname[32];
};

// Describes host variables. Only the first `sqln` entries of `sqlvar` count, also towards `sqldabc`.
struct SQLDA {
    char sqldaid[8];
    std::int32_t sqldabc;
    std::int16_t sqln;
    std::int16_t sqld;
    SQLVAR sqlvar[3];
};

extern "C" {

int db_verify_version_17();

void dbpp_execute_imm(SQLCA* sqlca, const char* text, int);
void dbpp_prepare_exec_drop(SQLCA* sqlca, const char* text, SQLDA* input, SQLDA* output);
void dbpp_setoption(SQLCA* sqlca, const char* user, const char* option, const char* value);
void dbpp_commit(SQLCA* sqlca, int);
void dbpp_rollback(SQLCA* sqlca, int);

void dbpp_prepare_describe_16(SQLCA* sqlca, const char* statementName, const char* module, std::int16_t* statement,
                              const char* text, SQLDA* input, SQLDA* output, int, int, int);
void dbpp_open(SQLCA* sqlca, const char* cursor, const char* statementName, const char* module, std::int16_t* statement,
               SQLDA* input, int, int, int);
void dbpp_fetch(SQLCA* sqlca, const char* cursor, int, int, SQLDA* output, int, int);
void dbpp_close(SQLCA* sqlca, const char* cursor);
void dbpp_dropstmt(SQLCA* sqlca, const char* statementName, const char* module, std::int16_t* statement);

char* sqlerror_message(SQLCA* sqlca, char* buffer, int size);
}
