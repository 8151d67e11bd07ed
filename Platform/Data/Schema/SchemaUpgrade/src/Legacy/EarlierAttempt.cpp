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

Util::TString NullableColumn(const char* table, const char* column) {
    return Util::Concat("select count(*) from SYS.SYSCOLUMNS where tname = '", table, "' and cname = '", column,
                        "' and nulls = 'Y'");
}

Util::TString MissingForeignKey(const char* table, const char* role) {
    return Util::Concat("select count(*) from SYS.SYSTABLE where table_name = '", table,
                        "' and not exists (select * from SYS.SYSFOREIGNKEYS where foreign_tname = '", table,
                        "' and role = '", role, "')");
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
