// Runs queries, data changes and expressions: binds their names and types, lowers them to SQLite's SQL and runs that.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StandIn/Server/Catalog/TableWriter.h"
#include "StandIn/Server/Query/Environment.h"

namespace StandIn::Sql {

class Runner;

struct ChangeResult {
    std::int64_t rows = 0;                // none means warning 100
    std::optional<std::int64_t> identity; // the last value of an AUTOINCREMENT column inserted, for @@identity
};

// The type that a declaration names. Throws for an unknown one.
Type ResolveType(const Ast::TypeName& name);

// One for each open database. Every call may be re-entered from the environment, and throws Error.
class QueryEngine {
public:
    explicit QueryEngine(Catalog& catalog); // registers its functions with the catalogue's SQLite connection
    ~QueryEngine();                         // must run before the catalogue's

    // All rows are read at once, so a cursor over them survives commits. INTO is the caller's business.
    ResultSet Select(const Ast::Query& query, Environment& environment);

    // Each is atomic, inside the open transaction.
    ChangeResult Insert(const Ast::Insert& statement, Environment& environment);
    ChangeResult Update(const Ast::Update& statement, Environment& environment);
    ChangeResult Delete(const Ast::Delete& statement, Environment& environment);
    ChangeResult Merge(const Ast::Merge& statement, Environment& environment);

    // Stores whole rows, one value for each column, as for SELECT INTO #table.
    void InsertRows(const TablePtr& table, const std::vector<Row>& rows, Environment& environment);

    Variable Evaluate(const Ast::Expr& expression, Environment& environment);
    std::optional<bool> Test(const Ast::Expr& condition, Environment& environment); // nothing when unknown

    // Evaluates defaults and CHECK conditions for a TableWriter.
    std::unique_ptr<Evaluator> MakeEvaluator(Environment& environment);

    // These bind names and types, and throw what running would, but read and change nothing.
    std::vector<ResultColumn> Describe(const Ast::Query& query, Environment& environment);
    std::vector<ResultColumn> DescribeView(const Ast::Query& query, UserId creator, Environment& environment);
    void Check(const Ast::Expr& expressionOrCondition, Environment& environment);
    void Check(const Ast::Insert& statement, Environment& environment);
    void Check(const Ast::Update& statement, Environment& environment);
    void Check(const Ast::Delete& statement, Environment& environment);
    void Check(const Ast::Merge& statement, Environment& environment);

    // The type of a computed column or a CHECK condition. Throws -143 if it names what is no column of the table.
    Type Check(const Ast::Expr& expressionOrCondition, const Table& table, Environment& environment);

private:
    std::unique_ptr<Runner> m_runner;
};

} // namespace StandIn::Sql
