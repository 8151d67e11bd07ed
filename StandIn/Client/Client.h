// The embedded-SQL client: one connection's communication area, with its prepared statements and cursors.
#pragma once

#include "Client/EmbeddedSql.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StandIn {

enum class CallKind { Immediate, PrepareExecuteDrop, SetOption, Prepare, Open, Fetch, Close, Drop, Commit, Rollback };

using TextRow = std::vector<std::optional<std::string>>;

struct Call {
    CallKind kind;
    std::string_view text{}; // of the statement, where the call carries or executes one
    TextRow inputs{};

    bool Executes() const { return kind <= CallKind::SetOption || kind == CallKind::Open; }
};

struct Reply {
    int code = 0;
    std::string message{};
    std::vector<TextRow> rows{};
};

struct CallRecord {
    std::string step; // the function name of the step that made the call
    CallKind kind;
    bool executes;
    std::string text;
    int code;
    std::string message;
};

class Client : public SQLCA {
public:
    // Answers every call; what a fetch returns is the client's own work.
    using Server = std::function<Reply(const Call&)>;

    explicit Client(Server server);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // A code that this gives answers the call, which then never reaches the server.
    std::function<std::optional<int>(const Call&)> intercept;
    std::function<void(const CallRecord&)> onCall = [this](const CallRecord& call) { history.push_back(call); };
    std::vector<CallRecord> history;

    void Send(const Call& call, SQLDA* output = nullptr);
    void Prepare(const char* text, std::int16_t& statement);
    void Open(const char* cursor, std::int16_t statement, TextRow inputs);
    void Fetch(const char* cursor, SQLDA* output);
    void Close(const char* cursor);
    void Drop(std::int16_t statement);

    const std::string& Message() const { return m_message; }

private:
    // Read whole when opened, so it outlasts commits. It ends with its statement.
    struct Cursor {
        std::int16_t statement;
        std::deque<TextRow> rows;
    };

    Reply Ask(const Call& call);
    void Finish(const Call& call, const Reply& reply);

    Server m_server;
    std::string m_message;
    std::int16_t m_lastStatement = 0;
    std::map<std::int16_t, std::string> m_statements;
    std::map<std::string, Cursor> m_cursors;
};

// A server that carries nothing out and agrees to everything. A select finds `owner` when it asks for the schema's
// owner; any other finds one row of zeros.
Client::Server ScriptedServer(std::string owner = "ZVAdminGroup");

// The text with whatever follows IDENTIFIED BY replaced by stars.
std::string MaskPasswords(std::string text);

} // namespace StandIn
