// How values are held in SQLite.
//
// Integers, and dates and times as microseconds, are INTEGERs; floating-point numbers are REALs; decimals are BLOBs
// that sort as the numbers do; texts are TEXT under NOCASE. Reading a value therefore takes its type. Columns are
// declared without affinity, because SQLite will not index a join between columns of different affinities.
#pragma once

#include <string>

#include "StandIn/Server/Value.h"

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

namespace StandIn::Sql {

// Whether a stored value of one type reads as the same value of the other (it may still be out of range).
bool SameEncoding(const Type& left, const Type& right);

void BindValue(sqlite3_stmt* statement, int index, const Value& value); // index from 1
void SetResult(sqlite3_context* context, const Value& value);

// With the type Null, the value is read as SQLite holds it, which is enough to copy it.
Value ReadValue(sqlite3_value* value, const Type& type);
Value ReadColumn(sqlite3_stmt* statement, int column, const Type& type); // column from 0

} // namespace StandIn::Sql
