// Runs plans on SQLite and answers its callbacks. Keeps what is costly to make again: prepared statements and trees.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "StandIn/Server/Catalog/Catalog.h"
#include "StandIn/Server/Query/Plan.h"

namespace StandIn::Sql {

class Runner {
public:
    explicit Runner(Catalog& catalog);

    Catalog& GetCatalog() const { return m_catalog; }

    std::vector<Row> Run(Plan& plan, const Relation& relation);
    Value Run(Plan& plan, const TermPtr& term);

    // The trees of texts that the catalogue holds.
    const Ast::Query& ParsedQuery(const std::string& text);
    const Ast::Expr& ParsedValue(const std::string& text);
    const Ast::Expr& ParsedCondition(const std::string& text);

private:
    struct Callbacks;

    Catalog& m_catalog;
    const Plan* m_running = nullptr; // the innermost, which is the one that SQLite is calling back for
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> m_idle;
    std::unordered_map<std::string, Ast::QueryPtr> m_queries;
    std::unordered_map<std::string, Ast::ExprPtr> m_expressions;
};

} // namespace StandIn::Sql
