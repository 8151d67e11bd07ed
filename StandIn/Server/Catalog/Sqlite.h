// A thin wrapper around SQLite's connection and statements. Failures are thrown as the server's errors.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <unordered_map>

#include "StandIn/Server/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace StandIn::Sql {

class Sqlite;

class SqliteStatement {
public:
    SqliteStatement(Sqlite& database, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* Handle() const { return m_handle; }

    void Bind(int index, const Value& value); // index from 1
    bool Step();                              // false at the end; it resets itself then, and on an error
    void Reset();
    Value Column(int column, const Type& type = {}) const; // column from 0

    // Binds the parameters and runs to the end. The values come back as SQLite holds them.
    std::vector<Row> Run(const Row& parameters = {});

private:
    Sqlite& m_database;
    sqlite3_stmt* m_handle = nullptr;
};

class Sqlite {
public:
    Sqlite(); // an empty database in memory
    Sqlite(const std::string& path, bool create);
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    sqlite3* Handle() const { return m_handle; }

    void Execute(const std::string& sql);

    // For statements that recur and call no routine: they stay prepared as long as the connection lasts.
    SqliteStatement& Prepared(const std::string& sql);
    std::vector<Row> Run(const std::string& sql, const Row& parameters = {}) { return Prepared(sql).Run(parameters); }

    std::int64_t LastRowId() const;
    std::int64_t TotalChanges() const;
    void CopyTo(Sqlite& target) const;

    // An exception cannot pass through SQLite. A callback leaves it here and reports an error, and the Step that
    // called it throws it again.
    void SetCallbackError(std::exception_ptr error) { m_callbackError = std::move(error); }
    [[noreturn]] void ThrowLastError();

private:
    sqlite3* m_handle = nullptr;
    std::exception_ptr m_callbackError;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> m_prepared;
};

} // namespace StandIn::Sql
