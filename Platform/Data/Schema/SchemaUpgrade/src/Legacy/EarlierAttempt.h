// A failed upgrade leaves the start version in the file, so a step may meet the work of later steps. These tell it.
#pragma once

#include "Legacy/LegacyStep.h"

bool HasTable(LegacyStep& step, const char* table);

// `condition` is on the columns of SYS.SYSCOLUMNS.
bool HasColumn(LegacyStep& step, const char* table, const char* column, const char* condition = nullptr);

// Counts for LegacyStep::SendPair, not 0 while the work is still to do.
Util::TString NullableColumn(const char* table, const char* column);
Util::TString MissingForeignKey(const char* table, const char* role);

void SkipGroups(LegacyStep& step, int count);

// One group that adds a column, unless a later step has already renamed it to `laterName`.
void AddUnlessRenamed(LegacyStep& step, const char* table, const char* column, const char* definition,
                      const char* laterName);
