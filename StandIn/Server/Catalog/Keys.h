// Looks rows up by key, and finds those that break one.
#pragma once

#include <limits>
#include <vector>

#include "StandIn/Server/Catalog/Physical.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {

struct RowRange {
    RowId first = 0;
    RowId last = std::numeric_limits<RowId>::max();
};

std::vector<RowId> RowsWithKey(Sqlite& storage, const Table& table, const std::vector<ColumnId>& columns,
                               const Row& key);
bool HasKey(Sqlite& storage, const Table& table, const std::vector<ColumnId>& columns, const Row& key);

// Throws -193 or -196 if a row of the range shares its key with any other.
void RequireUnique(Sqlite& storage, const Table& table, const Index& index, RowRange rows = {});

// The values of the foreign key, among the rows of the range, that the parent lacks. A NOT NULL key that holds a NULL
// throws -194.
std::vector<Row> OrphanedKeys(Sqlite& storage, const Table& child, const Index& key, const Table& parent,
                              RowRange rows = {});

Error Duplicate(const Table& table, const Index& index);
Error CheckViolated(const Table& table, const Check& check);
Error MissingParent(const Table& child, const Index& key);
Error NullInColumn(const Table& table, const Column& column);

} // namespace StandIn::Sql
