// Rows for tables that the sample company leaves empty, and the server's message log.
#pragma once

#include "Tests/Support/Company.h"

#include <map>

namespace Testing {

// SQL literals by column name.
using ColumnValues = std::map<std::string, std::string>;

// Inserts one row. A column that needs a value and is given none gets any.
void Insert(Company& company, const std::string& table, ColumnValues values = {});

// The same, but all other columns get values, each its own, so that a mix-up shows.
void InsertDistinct(Company& company, const std::string& table, ColumnValues values = {});

// What has been written to the message log or the console since the last call.
Texts TakeMessages(Company& company);

} // namespace Testing
