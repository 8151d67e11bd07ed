// A failed upgrade leaves the start version in the file, so a step may meet the work of later steps. These tell it.
#pragma once

#include "Legacy/LegacyStep.h"

bool HasTable(LegacyStep& step, const char* table);

// `condition` is on the columns of SYS.SYSCOLUMNS.
bool HasColumn(LegacyStep& step, const char* table, const char* column, const char* condition = nullptr);

// Making a column NOT NULL where it is still nullable; a NULL in it refuses that.
Repair Tightening(const char* table, const char* column);
// Adding a foreign key where the table lacks it; a value that the parent lacks refuses that.
Repair ForeignKeyOf(const char* table, const char* role, const char* column, const char* parent,
                    const char* parentColumn);

void SkipGroups(LegacyStep& step, int count);

// One group that adds a column, unless a later step has already renamed it to `laterName`.
void AddUnlessRenamed(LegacyStep& step, const char* table, const char* column, const char* definition,
                      const char* laterName);
