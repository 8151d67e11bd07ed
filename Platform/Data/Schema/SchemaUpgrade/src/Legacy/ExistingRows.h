// Alterations that the server carries out on an empty table only, made so that they carry a table's rows along. Each
// takes up the work where an interrupted attempt has left it.
#pragma once

#include "Legacy/LegacyStep.h"

bool HasRows(LegacyStep& step, const char* table);

// One group that adds a NOT NULL column without a default. The rows get the value of the expression `fill`.
void AddAndFill(LegacyStep& step, const char* table, const char* column, const char* type, const char* fill,
                Rule rule = Skip(kAlreadyExists));

// The expression for a timestamp in the form of the product's integer times.
Util::TString EpochSeconds(const char* column);

enum class Nulls { Allowed, Refused };

// One group that changes a timestamp column to integer, and the times in it to seconds.
void ChangeTimeToInteger(LegacyStep& step, const char* table, const char* column, Nulls nulls, Rule rule = kExact);
