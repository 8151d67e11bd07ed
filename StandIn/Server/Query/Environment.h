// What a running query asks of the connection and the routine that it runs in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StandIn/Server/Catalog/Model.h"
#include "StandIn/Server/Syntax/QueryTree.h"
#include "StandIn/Server/Value.h"

namespace StandIn::Sql {

struct ResultColumn {
    std::string name; // of an expression without an alias, its text
    Type type;
};

struct ResultSet {
    std::vector<ResultColumn> columns;
    std::vector<Row> rows;
};

struct Variable {
    Type type;
    Value value;
};

struct ArgumentValue {
    std::string name; // empty when given by position
    Value value;
};

// Any of these may run further queries, and may throw.
class Environment {
public:
    virtual ~Environment() = default;

    // Whose names and rights count: the owner inside a routine, else the connection's user.
    virtual UserId EffectiveUser() const = 0;

    // A local or connection variable, "@@name", "SQLCODE", "SQLSTATE", or a host variable by its number
    // (":1" is the first). Case does not count.
    virtual std::optional<Variable> FindVariable(std::string_view name) const = 0;
    virtual std::optional<Variable> FindConnectionVariable(std::string_view name) const = 0; // all that a view sees

    virtual void NoteSkippedNull() = 0; // by an aggregate

    // A temporary table (declared, or "#name") that is visible here, or null.
    virtual TablePtr FindTemporaryTable(std::string_view name) const = 0;

    // A user function that the query has resolved and may execute. DescribeFunction gives the type that it returns,
    // and throws -154 if it cannot take that many arguments. Missing arguments take their defaults.
    virtual Type DescribeFunction(const RoutinePtr& function, std::size_t argumentCount) = 0;
    virtual Value CallFunction(const RoutinePtr& function, const Row& arguments) = 0;

    // A user or system procedure in FROM, resolved as `user` would. Both throw -265 for an unknown one. The rows
    // that CallProcedure returns have the columns that DescribeProcedure names.
    virtual std::vector<ResultColumn> DescribeProcedure(const Ast::QualifiedName& name, UserId user) = 0;
    virtual std::vector<Row> CallProcedure(const Ast::QualifiedName& name, UserId user,
                                           const std::vector<ArgumentValue>& arguments) = 0;

    // A built-in function that reports on the connection or the server, named in lower case: "current user",
    // "connection_property", "db_property", "property", "next_connection", "errormsg", "event_parameter"...
    // Query/BindCall.cpp lists them with their result types.
    virtual Value CallSessionFunction(std::string_view name, const Row& arguments) = 0;
};

} // namespace StandIn::Sql
