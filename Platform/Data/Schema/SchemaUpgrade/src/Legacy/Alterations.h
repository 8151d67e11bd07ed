// The table alterations that the legacy steps send over and over. Each function that takes the step sends one group
// for each column or key, and counts one that exists as done.
#pragma once

#include "Legacy/LegacyStep.h"

#include <initializer_list>

using Names = std::initializer_list<const char*>;

// It restricts updates and deletes, and is checked on commit.
struct ForeignKey {
    const char* table;
    const char* name;
    const char* column;
    const char* parent;
    const char* parentColumn;
};

// The statement that adds the key: with one clause to a line, or on one line that ends in a semicolon.
Util::TString ForeignKeyLines(const ForeignKey& key);
Util::TString ForeignKeyLine(const ForeignKey& key);

enum class Keywords { Lower, Upper };

// Sent by the step itself, as constant texts.
void AddColumns(LegacyStep& step, const char* table, Names columns, const char* definition);
// Adds each column as nullable with the default 0, then makes it NOT NULL.
void AddAndTighten(LegacyStep& step, const char* table, Names columns, const char* type, Keywords keywords);
// Adds a NOT NULL bit without a default: to an empty table by the statement `addition`, to a table with rows as a
// nullable column whose rows get the value of the expression `fill` before it is tightened.
void AddRequiredFlag(LegacyStep& step, const char* addition, const char* table, const char* column,
                     const char* fill = "0", Rule rule = Skip(kAlreadyExists));
void AddForeignKey(LegacyStep& step, const ForeignKey& key);

// Sent by the step itself, as built texts.
void AddAndTightenLoggingEach(LegacyStep& step, const char* table, const char* column, const char* type);
// Two groups: the key's column as a nullable integer, then the key, also where the column existed.
void AddReference(LegacyStep& step, const ForeignKey& key);

// Sent through the SQL helper.
void AddColumnByHelper(LegacyStep& step, const char* table, const char* column);
void AddForeignKeyByHelper(LegacyStep& step, const ForeignKey& key);
// The old name being gone counts as done too: an earlier attempt at the upgrade may have renamed it.
void RenameColumnByHelper(LegacyStep& step, const char* table, const char* oldName, const char* newName);
