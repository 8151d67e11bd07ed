// Runs the statements that change the catalogue.
#pragma once

#include "StandIn/Server/Catalog/Catalog.h"
#include "StandIn/Server/Query/Query.h"
#include "StandIn/Server/Syntax/Tree.h"

namespace StandIn::Sql {

struct SchemaContext {
    Catalog& catalog;
    QueryEngine& queries;
    Environment& environment;
    UserId user; // whose names and rights count, and who owns what is created without an owner's name
};

// Commits, runs the statement atomically and commits again; on a local temporary table it commits nothing.
// What belongs to a connection is left to the caller: creating and dropping local temporary tables and temporary
// routines, and SET TEMPORARY OPTION.
void ExecuteDefinition(const Ast::Definition& definition, const SchemaContext& context);

// The table lasts as long as the pointer; after CREATE INDEX its present state is catalog.GetTable(table->id).
TablePtr CreateTemporaryTable(const Ast::CreateTable& statement, const SchemaContext& context);

// The empty table that SELECT ... INTO fills: a local temporary one, or else a permanent one, which commits.
TablePtr CreateTableFor(const Ast::QualifiedName& name, const std::vector<ResultColumn>& columns, bool temporary,
                        const SchemaContext& context);

} // namespace StandIn::Sql
