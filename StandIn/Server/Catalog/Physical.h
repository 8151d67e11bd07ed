// The SQLite tables behind the catalogue's.
//
// SQLite's ALTER TABLE rereads the whole schema, so it is never used. A physical table has anonymous, typeless columns,
// some of them spare: adding a column takes a spare one, and renaming or dropping one touches only the catalogue.
// Physical indexes enforce nothing, so they are made only for tables large enough to gain from them.
#pragma once

#include <string>
#include <vector>

#include "StandIn/Server/Catalog/Model.h"
#include "StandIn/Server/Catalog/Sqlite.h"

namespace StandIn::Sql {

using RowId = std::int64_t;

constexpr RowId kRowsWorthIndexing = 100;

// Temporary tables lie in an attached database in memory, so that they never reach the file.
void AttachScratchSpace(Sqlite& storage);

int CapacityFor(const Table& table);
void CreatePhysicalTable(Sqlite& storage, const Table& table);   // unless it exists
void CreatePhysicalIndexes(Sqlite& storage, const Table& table); // likewise
void MovePhysicalRows(Sqlite& storage, const Table& from, const Table& to);
void DropPhysicalTable(Sqlite& storage, const Table& table);
void DeletePhysicalRows(Sqlite& storage, const Table& table);
RowId HighestRowId(Sqlite& storage, const Table& table); // 0 for an empty table

// "c1,c4"
std::string PhysicalNames(const std::vector<ColumnId>& columns);

// An INSERT that takes one parameter for each column, and the SELECT that reads such rows.
std::string InsertSql(const Table& table);
std::string SelectSql(const Table& table);
Row SelectedRow(const SqliteStatement& select, const Table& table); // in the columns' types

std::string UpdateSql(const Table& table, const Column& column); // of every row, to one parameter

} // namespace StandIn::Sql
