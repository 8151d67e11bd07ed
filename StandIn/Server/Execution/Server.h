// What the connections of one open database share, and what each keeps for itself.
#pragma once

#include "StandIn/Server/Calendar.h"
#include "StandIn/Server/Catalog/Catalog.h"
#include "StandIn/Server/Database.h"
#include "StandIn/Server/Query/Query.h"
#include "StandIn/Server/Syntax/Tree.h"

namespace StandIn::Sql {

using RoutineTree = std::shared_ptr<const Ast::Routine>;

// The tree of a CREATE or ALTER statement of a procedure or function.
RoutineTree ParseRoutine(std::string_view source);

struct Server {
    explicit Server(std::unique_ptr<Catalog> openCatalog);

    RoutineTree TreeOf(const RoutinePtr& routine);
    void Record(Effect effect);
    void Swallow(const Error& error, const std::string& routine);
    Session* FindSession(std::int64_t number) const;

    std::unique_ptr<Catalog> catalog;
    QueryEngine queries;
    std::map<ObjectId, std::pair<RoutinePtr, RoutineTree>> parsedRoutines;

    std::vector<Session*> sessions; // by number
    int lastSessionNumber = 0;
    std::uint64_t transaction = 1; // counts commits and rollbacks
    NameMap<std::string> serverProperties;
    NameMap<std::string> databaseProperties;

    std::vector<Effect> effects;
    std::function<void(const Effect&)> effectObserver;
    std::vector<SwallowedError> swallowedErrors;

    // These turn endless recursion and endless loops into errors.
    int depth = 0;
    std::uintptr_t stackStart = 0; // where the outermost statement began
    std::int64_t turnsLeft = 0;
};

// How the last statement ended.
struct Status {
    Status() = default;
    explicit Status(const Error& error) : code(error.Number()), state(error.State()), message(error.what()) {}

    int code = kSuccess.number;
    std::string state{kSuccess.state};
    std::string message;
};

struct Session {
    Session(std::shared_ptr<Server> owner, UserId loggedIn, const Properties& given);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Commit();
    void Rollback();
    bool HasUncommittedWork() const { return wroteIn == server->transaction; }

    // Options.cpp. No value takes a temporary setting back.
    void CheckOption(const Ast::SetOption& option) const;
    void SetTemporaryOption(const std::string& name, const std::optional<std::string>& value);

    std::optional<std::string> Property(std::string_view name) const; // or else the option of that name

    // The built-in functions that report on connections, the database and the server.
    Value CallFunction(std::string_view name, const Row& arguments) const;

    std::shared_ptr<Server> server;
    UserId user;
    NameMap<std::string> properties;
    int number;

    NameMap<std::string> temporaryOptions;
    DateFormats dateFormats; // as those options have them
    NameMap<Variable> variables;
    NameMap<TablePtr> temporaryTables;
    NameMap<RoutineTree> temporaryProcedures;
    NameMap<std::string> eventParameters;
    NameMap<TablePtr> heldLocks; // exclusive and WITH HOLD; reported, but they stop nobody

    Status status;
    Status lastHandled; // for ERRORMSG(code)
    std::int64_t rowCount = 0;
    std::int64_t identity = 0;
    bool fetchedRow = false;
    int atomicBlocks = 0;
    std::uint64_t wroteIn = 0; // the transaction of its last change
};

} // namespace StandIn::Sql
