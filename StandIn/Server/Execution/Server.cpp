/*
 * Keeps the state that connections to one database share and answers the built-in functions that
 * report on it. Each Session holds a shared pointer to its Server, enters itself in the server's
 * list when constructed and leaves it when destroyed. Commit and Rollback act on the one shared
 * catalog and advance a counter, after which no session counts as having uncommitted work.
 * Properties are looked up in the session, the server or the database, with catalog options as a
 * fallback for some.
 */
#include "StandIn/Server/Execution/Server.h"

#include "StandIn/Server/Calendar.h"
#include "StandIn/Server/Syntax/Parser.h"

#include <algorithm>

namespace StandIn::Sql {
namespace {

constexpr std::int64_t kDatabaseId = 0;

std::optional<std::string> Lookup(const NameMap<std::string>& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

Value TextOrNull(const std::optional<std::string>& text) {
    return text ? Value::Text(*text) : Value();
}

// Relies on sessions being sorted by number, which holds because numbers only grow and new
// sessions are appended. With 1, 3 and 4 open, 1 gives 3, a closed 2 also gives 3, and 4 gives
// NULL.
Value NextConnection(const Server& server, const Value& previous) {
    for (const Session* session : server.sessions)
        if (session->number > previous.ToInteger())
            return Value::Integer(session->number);
    return {};
}

std::optional<std::string> DatabaseProperty(const Server& server, std::string_view name) {
    auto value = Lookup(server.databaseProperties, name);
    // A stored property of this name wins. Otherwise the PUBLIC option answers, and "Off" stands
    // for an option that is not set.
    if (!value && SameName(name, "SnapshotIsolationState"))
        return server.catalog->Option(kPublicUser, "allow_snapshot_isolation").value_or("Off");
    return value;
}

} // namespace

// The source must be a routine definition, as std::get throws std::bad_variant_access for any
// other statement.
RoutineTree ParseRoutine(std::string_view source) {
    return std::get<Ast::CreateRoutine>(std::get<Ast::Definition>(Parse(source)->node).node).routine;
}

// The query engine is built on *catalog, so catalog must stay declared before queries in Server:
// members are initialized in that order.
Server::Server(std::unique_ptr<Catalog> openCatalog)
    : catalog(std::move(openCatalog)),
      queries(*catalog), serverProperties{{"Name", "standin"},          {"IsNetworkServer", "No"},
                                          {"Platform", "UNIX"},         {"ProductName", "Stand-in"},
                                          {"ProductVersion", "17.0.0"}, {"TempDir", "temp"}},
      databaseProperties{{"Name", "memory"}, {"File", "memory.db"}} {}

RoutineTree Server::TreeOf(const RoutinePtr& routine) {
    auto& parsed = parsedRoutines[routine->id];
    // Compares the routine object, not its text, so a new object under the same id is parsed
    // afresh. If parsing throws, the entry stays unchanged and the next call tries again.
    if (parsed.first != routine)
        parsed = {routine, ParseRoutine(routine->source)};
    return parsed.second;
}

void Server::Record(Effect effect) {
    // The observer comes first because the effect is moved away below.
    if (effectObserver)
        effectObserver(effect);
    effects.push_back(std::move(effect));
}

void Server::Swallow(const Error& error, const std::string& routine) {
    swallowedErrors.push_back({error.Number(), error.State(), error.what(), routine});
}

Session* Server::FindSession(std::int64_t number) const {
    const auto found = std::ranges::find(sessions, number, &Session::number);
    return found == sessions.end() ? nullptr : *found;
}

Session::Session(std::shared_ptr<Server> owner, UserId loggedIn, const Properties& given)
    : server(std::move(owner)), user(loggedIn), properties(given.begin(), given.end()),
      number(++server->lastSessionNumber) {
    // Number and UserID overwrite what the caller gave, while the emplace calls below only fill in
    // what is absent.
    properties["Number"] = std::to_string(number);
    properties["UserID"] = server->catalog->GetUser(user)->name;
    properties.emplace("Name", "");
    properties.emplace("CommLink", "local");
    properties.emplace("NodeAddress", "");
    properties.emplace("LastReqTime", FormatMoment(CurrentTimestamp().ToMicroseconds(), "YYYYMMDDHHNNSS.SSS"));

    constexpr std::string_view kUserPart = "APPINFO=";
    const std::string& appInfo = properties["AppInfo"];
    // Everything after the marker counts, so "HOST=a;APPINFO=report" yields "report".
    const std::size_t userPart = appInfo.find(kUserPart);
    properties.emplace("UserAppInfo", userPart == std::string::npos ? "" : appInfo.substr(userPart + kUserPart.size()));
    // Done last, since no destructor runs if the constructor throws, and the list would keep a
    // dangling pointer.
    server->sessions.push_back(this);
}

Session::~Session() {
    // Leaves the list before the rollback, so that a failure there cannot keep a dead session in
    // it.
    std::erase(server->sessions, this);
    // An exception that escaped a destructor would end the program, so the error is recorded
    // instead.
    try {
        if (HasUncommittedWork())
            Rollback();
    } catch (const Error& error) {
        server->Swallow(error, {});
    }
}

void Session::Commit() {
    server->catalog->Commit();
    // Advanced only after the catalog has succeeded. A session with wroteIn 5 has open work while
    // transaction is 5, and none once it is 6.
    ++server->transaction;
}

void Session::Rollback() {
    server->catalog->Rollback();
    ++server->transaction;
}

std::optional<std::string> Session::Property(std::string_view name) const {
    // The first hit wins: the connection's properties, then its temporary options, then the option
    // stored for the user.
    for (const auto& value :
         {Lookup(properties, name), Lookup(temporaryOptions, name), server->catalog->Option(user, name)})
        if (value)
            return value;
    return SameName(name, "blocking") ? std::optional<std::string>("On") : std::nullopt;
}

// Names are matched exactly, so they must arrive in lower case. A missing first argument is
// treated as NULL.
Value Session::CallFunction(std::string_view name, const Row& arguments) const {
    const Value first = arguments.empty() ? Value() : arguments.front();
    if (name == "current user")
        return TextOrNull(Property("UserID"));
    if (name == "current database")
        return TextOrNull(DatabaseProperty(*server, "Name"));
    if (name == "db_id")
        return Value::Integer(kDatabaseId);
    if (name == "db_property")
        return TextOrNull(DatabaseProperty(*server, first.ToText()));
    if (name == "property")
        return TextOrNull(Lookup(server->serverProperties, first.ToText()));
    if (name == "event_parameter")
        return TextOrNull(Lookup(eventParameters, first.ToText()));
    if (name == "next_connection")
        return NextConnection(*server, first);
    if (name == "connection_property") {
        // The number of a connection that is not open gives NULL, not an error.
        const Session* session = arguments.size() > 1 ? server->FindSession(arguments[1].ToInteger()) : this;
        return session ? TextOrNull(session->Property(first.ToText())) : Value();
    }
    if (name == "errormsg") {
        const auto meant = [&](const Status& known) {
            // Either form matches: for error -702 with state 42W76, both ERRORMSG(-702) and
            // ERRORMSG('42W76') find it.
            return first.ToText() == known.state || first.ToText() == std::to_string(known.code);
        };
        if (arguments.empty() || meant(status))
            return Value::Text(status.message);
        return meant(lastHandled) ? Value::Text(lastHandled.message) : Value();
    }
    throw Error(kUnknownProcedure, "Procedure '" + std::string(name) + "' not found");
}

} // namespace StandIn::Sql
