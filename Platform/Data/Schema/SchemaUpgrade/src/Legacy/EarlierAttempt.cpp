#include "Legacy/EarlierAttempt.h"

#include "Legacy/Alterations.h"

bool HasTable(LegacyStep& step, const char* table) {
    return step.Count(Util::Concat("select count(*) from SYS.SYSTABLE where table_name = '", table, "'").c_str()) > 0;
}

bool HasColumn(LegacyStep& step, const char* table, const char* column, const char* condition) {
    Util::TString select =
        Util::Concat("select count(*) from SYS.SYSCOLUMNS where tname = '", table, "' and cname = '", column, "'");
    if (condition != nullptr)
        select = Util::Concat(select, " and ", condition);
    return step.Count(select.c_str()) > 0;
}

Repair Tightening(const char* table, const char* column) {
    return {Util::Concat("select count(*) from SYS.SYSCOLUMNS where tname = '", table, "' and cname = '", column,
                         "' and nulls = 'Y'"),
            Util::Concat("select count(*) from ", table, " where ", column, " is null"),
            Util::Concat("NOT NULL on ", table, ".", column), kNullNotAllowed};
}

Repair ForeignKeyOf(const char* table, const char* role, const char* column, const char* parent,
                    const char* parentColumn) {
    return {Util::Concat("select count(*) from SYS.SYSTABLE where table_name = '", table,
                         "' and not exists (select * from SYS.SYSFOREIGNKEYS where foreign_tname = '", table,
                         "' and role = '", role, "')"),
            Util::Concat("select count(*) from ", table, " c where c.", column,
                         " is not null and not exists (select * from ", parent, " p where p.", parentColumn, " = c.",
                         column, ")"),
            Util::Concat(role, " on ", table), kParentRowMissing};
}

void SkipGroups(LegacyStep& step, int count) {
    while (count-- > 0)
        step.SkipGroup();
}

void AddUnlessRenamed(LegacyStep& step, const char* table, const char* column, const char* definition,
                      const char* laterName) {
    if (HasColumn(step, table, laterName))
        step.SkipGroup();
    else
        AddColumns(step, table, {column}, definition);
}
