// The stand-in server as its clients see it: a database and the connections to it.
#pragma once

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Environment.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace StandIn::Sql {

class Catalog;
struct Server;
struct Session;

struct Result {
    int code = 0; // SQLCODE: negative for an error, 100 or 109 for a warning of the last statement
    std::string state = "00000";
    std::string message;
    std::size_t position = Error::kNoPosition;
    std::vector<ResultSet> resultSets;

    bool Failed() const { return code < 0; }
};

// Something that a real server would have done outside the database.
struct Effect {
    std::string kind;                  // "message", "unload", "backup", "drop connection", "xp_write_file"...
    std::vector<std::string> operands; // e.g. the file's name, the message's text
    std::string options;               // the statement's other clauses, as written
    std::vector<Row> rows;             // what an unload would have written
};

// An error that no client saw, because a handler or an event took it.
struct SwallowedError {
    int code = 0;
    std::string state;
    std::string message;
    std::string routine; // empty in a plain block
};

using Properties = std::map<std::string, std::string>; // names in any case

// All connections of a database share one transaction, so only one of them should hold uncommitted work at a time.
// A connection keeps its database alive. Destroyed without Disconnect, it rolls its work back and fires no event.
class Connection {
public:
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;

    // None of these throws. `hostValues` are those of the text's "?" and ":name", in order.
    Result Execute(std::string_view sql, const Row& hostValues = {});
    Result
    Prepare(std::string_view sql); // checks the syntax; a query is also bound and gives a result set without rows
    Result Commit();
    Result Rollback();

    // Rolls back, ends the connection and runs the Disconnect events. Later calls answer kNotConnected.
    void Disconnect();

    int Number() const;

private:
    friend class Database;
    explicit Connection(std::unique_ptr<Session> session);

    std::unique_ptr<Session> m_session; // null once disconnected
};

// Its functions throw Error.
class Database {
public:
    static Database Create(); // empty, in memory

    // Reads the file into memory; only SaveAs writes. kInvalidDatabase for a missing file or one that is not ours.
    static Database Open(const std::filesystem::path& path);

    // A copy of what is committed, without connections, effects or swallowed errors. No work may be uncommitted.
    Database Clone() const;
    void SaveAs(const std::filesystem::path& path) const;
    bool WasWrittenTo() const; // since it was created or opened

    Connection Connect(); // as the administrator, without the login procedure

    // Checks the password and runs the login procedure, whose error refuses the login and disconnects. `properties`
    // are what CONNECTION_PROPERTY answers, e.g. "Name", "AppInfo", "CommLink".
    Connection LogIn(std::string_view user, std::string_view password, const Properties& properties = {});

    void SetDatabaseProperty(std::string_view name, std::string value); // DB_PROPERTY, e.g. "File"
    void SetServerProperty(std::string_view name, std::string value);   // PROPERTY, e.g. "Platform"

    // Binds each static statement of every routine and event, as its owner and on every path, without running any.
    // One line for each that would fail: "Owner.Name, line 12: Column 'x' not found (-143)".
    std::vector<std::string> CheckRoutines();

    // `observer` sees each effect before it is recorded, and may make it fail by throwing an Error.
    void ObserveEffects(std::function<void(const Effect&)> observer);

    // `observer` is called after each commit that has changed something, also inside a block. A clone taken then is
    // what a crash would leave.
    void ObserveCommits(std::function<void()> observer);

    // For comparing databases: it holds more than the system views show.
    Catalog& GetCatalog();

    // Oldest first; callers may clear them.
    std::vector<Effect>& Effects();
    std::vector<SwallowedError>& SwallowedErrors();

private:
    explicit Database(std::shared_ptr<Server> server);

    std::shared_ptr<Server> m_server;
};

} // namespace StandIn::Sql
