// INSERT, UPDATE, DELETE and MERGE. Each is bound to a query that reads all it will write, and then written row by row.
#pragma once

#include <functional>

#include "StandIn/Server/Query/Binder.h"
#include "StandIn/Server/Query/Query.h"

namespace StandIn::Sql {

// A bound statement. It runs inside Catalog::Atomically, while the binder and the tree are still alive.
using Change = std::function<ChangeResult(Runner& runner, Evaluator& evaluator)>;

Change BindChange(Binder& binder, const Ast::Insert& statement);
Change BindChange(Binder& binder, const Ast::Update& statement);
Change BindChange(Binder& binder, const Ast::Delete& statement);
Change BindChange(Binder& binder, const Ast::Merge& statement);

// The parts that they share.

using Positions = std::vector<std::size_t>;

void RequireWritable(const Binder& binder, const Table& table, Right right, const Positions& columns = {});

// The positions of the named columns, or of all if none is named.
Positions PositionsIn(const Table& table, const Ast::Names& columns);

void RequireValueCount(const Table& table, const Positions& columns, std::size_t count);

TermPtr RowIdOf(const Source& source);

} // namespace StandIn::Sql
