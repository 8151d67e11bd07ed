// A thin wrapper around SQLite's connection and statements.
#include "StandIn/Server/Catalog/Sqlite.h"

#include <sqlite3.h>

#include <utility>

#include "StandIn/Server/Encoding.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

Error ErrorOf(sqlite3* handle) {
    const std::string text = sqlite3_errmsg(handle);
    const int code = sqlite3_errcode(handle);
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN)
        return {kInvalidDatabase, "Specified database is invalid: " + text};
    if (text == "integer overflow")
        return {kOutOfRange, "Value out of range for destination"};
    for (const char* limit : {"too many", "too large", "stack overflow", "at most"})
        if (text.find(limit) != std::string::npos)
            return {kTooComplex, "Statement size or complexity exceeds server limits: " + text};
    return {kInternalError, "Internal database error: " + text};
}

} // namespace

SqliteStatement::SqliteStatement(Sqlite& database, const std::string& sql) : m_database(database) {
    if (sqlite3_prepare_v2(database.Handle(), sql.c_str(), -1, &m_handle, nullptr) != SQLITE_OK)
        database.ThrowLastError();
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_handle);
}

void SqliteStatement::Bind(int index, const Value& value) {
    BindValue(m_handle, index, value);
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(m_handle);
    if (result == SQLITE_ROW)
        return true;
    Reset();
    if (result != SQLITE_DONE)
        m_database.ThrowLastError();
    return false;
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_handle);
}

Value SqliteStatement::Column(int column, const Type& type) const {
    return ReadColumn(m_handle, column, type);
}

std::vector<Row> SqliteStatement::Run(const Row& parameters) {
    int index = 0;
    for (const Value& parameter : parameters)
        Bind(++index, parameter);
    std::vector<Row> rows;
    while (Step()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(m_handle); ++column)
            row.push_back(Column(column));
    }
    return rows;
}

Sqlite::Sqlite() : Sqlite(":memory:", true) {}

Sqlite::Sqlite(const std::string& path, bool create) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &m_handle, flags, nullptr) != SQLITE_OK) {
        const Error error = ErrorOf(m_handle);
        sqlite3_close(m_handle);
        throw error;
    }
    // Otherwise a misspelt "name" would be taken for a string.
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

Sqlite::~Sqlite() {
    m_prepared.clear();
    sqlite3_close_v2(m_handle);
}

void Sqlite::Execute(const std::string& sql) {
    if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowLastError();
}

SqliteStatement& Sqlite::Prepared(const std::string& sql) {
    auto found = m_prepared.find(sql);
    if (found == m_prepared.end())
        found = m_prepared.emplace(sql, std::make_unique<SqliteStatement>(*this, sql)).first;
    return *found->second;
}

std::int64_t Sqlite::LastRowId() const {
    return sqlite3_last_insert_rowid(m_handle);
}

std::int64_t Sqlite::TotalChanges() const {
    return sqlite3_total_changes64(m_handle);
}

void Sqlite::CopyTo(Sqlite& target) const {
    sqlite3_backup* backup = sqlite3_backup_init(target.m_handle, "main", m_handle, "main");
    if (!backup)
        target.ThrowLastError();
    const int result = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        throw Error(kInternalError, std::string("Cannot copy the database: ") + sqlite3_errstr(result));
}

void Sqlite::ThrowLastError() {
    if (m_callbackError)
        std::rethrow_exception(std::exchange(m_callbackError, nullptr));
    throw ErrorOf(m_handle);
}

} // namespace StandIn::Sql
