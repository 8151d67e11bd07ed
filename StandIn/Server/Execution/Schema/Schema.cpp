// Frames each definition in its own transaction.
#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql {
namespace {

// Of all definitions, only CREATE INDEX and TRUNCATE are looked at; every other kind commits.
bool ConcernsLocalTable(const Ast::DefinitionNode& node, const SchemaContext& context) {
    if (const auto* index = std::get_if<Ast::CreateIndex>(&node))
        return Schema::FindLocalTable(index->table, context) != nullptr;
    if (const auto* truncate = std::get_if<Ast::Truncate>(&node))
        return Schema::FindLocalTable(truncate->table, context) != nullptr;
    return false;
}

} // namespace

void ExecuteDefinition(const Ast::Definition& definition, const SchemaContext& context) {
    const bool commits = !ConcernsLocalTable(definition.node, context);
    // Ends the transaction the caller had open, so a definition that fails undoes its own work and
    // not what came before it.
    if (commits)
        context.catalog.Commit();
    context.catalog.Atomically(
        [&] { std::visit([&](const auto& statement) { Schema::Run(statement, context); }, definition.node); });
    // Not reached if the statement throws.
    if (commits)
        context.catalog.Commit();
}

} // namespace StandIn::Sql
