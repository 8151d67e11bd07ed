#include "Legacy/ExistingRows.h"

#include "Legacy/EarlierAttempt.h"

namespace {

bool HasValues(LegacyStep& step, const char* table, const char* column) {
    return step.Count(Util::Concat("select count(*) from ", table, " where ", column, " is not null").c_str()) > 0;
}

// Finding no row is not a failure.
void Update(LegacyStep& step, const char* table, const Util::TString& assignments, const Util::TString& condition) {
    step.Run(Util::Concat("update ", table, " set ", assignments, " where ", condition), kExact.OrWarning());
}

void AlterColumn(LegacyStep& step, const char* table, const char* column, const char* change) {
    step.Run(Util::Concat("alter table ", table, " alter ", column, " ", change));
}

} // namespace

bool HasRows(LegacyStep& step, const char* table) {
    return step.Count(Util::Concat("select count(*) from ", table).c_str()) > 0;
}

void AddAndFill(LegacyStep& step, const char* table, const char* column, const char* type, const char* fill,
                Rule rule) {
    if (!step.BeginGroup())
        return;
    const bool added = step.Run(Util::Concat("alter table ", table, " add ", column, " ", type, " null"), rule);
    // A finished column is left alone: it may be part of a key by now.
    if (HasColumn(step, table, column, "nulls = 'Y'")) {
        Update(step, table, Util::Concat(column, " = ", fill), Util::Concat(column, " is null"));
        AlterColumn(step, table, column, "not null");
    }
    if (added && step.Ok())
        step.Session().LogCompleted();
}

Util::TString EpochSeconds(const char* column) {
    return Util::Concat("DATEDIFF(SECOND, '1970/01/01 12:00:00 AM', ", column, ")");
}

void ChangeTimeToInteger(LegacyStep& step, const char* table, const char* column, Nulls nulls, Rule rule) {
    if (!step.BeginGroup())
        return;
    // The server has no number for a time, so the seconds wait in a spare column while the type changes.
    const Util::TString spare = Util::Concat(column, "_seconds");
    if (HasColumn(step, table, column, "coltype = 'timestamp'") && HasValues(step, table, column)) {
        step.Run(Util::Concat("alter table ", table, " add ", spare, " integer null"), Skip(kAlreadyExists));
        if (nulls == Nulls::Refused)
            AlterColumn(step, table, column, "null");
        Update(step, table, Util::Concat(spare, " = ", EpochSeconds(column), ", ", column, " = null"),
               Util::Concat(column, " is not null"));
    }

    if (!step.Run(Util::Concat("alter table ", table, " alter ", column, " integer").c_str(), rule))
        return;

    if (HasColumn(step, table, spare.c_str(), "coltype = 'integer'")) {
        Update(step, table, Util::Concat(column, " = ", spare), Util::Concat(spare, " is not null"));
        if (nulls == Nulls::Refused)
            AlterColumn(step, table, column, "not null");
        step.Run(Util::Concat("alter table ", table, " drop ", spare));
    }
    if (step.Ok())
        step.Session().LogCompleted();
}
