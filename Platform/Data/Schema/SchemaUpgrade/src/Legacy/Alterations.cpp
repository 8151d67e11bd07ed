#include "Legacy/Alterations.h"

#include "Legacy/EarlierAttempt.h"
#include "Legacy/ExistingRows.h"

namespace {

Util::TString AddKeyText(const ForeignKey& key, const char* gap) {
    return Util::Concat("alter table ", key.table, gap, "add foreign key ", key.name, " (", key.column, ")", gap,
                        "references ", key.parent, " (", key.parentColumn, ")", gap, "on update restrict", gap,
                        "on delete restrict", gap, "check on commit");
}

} // namespace

Util::TString ForeignKeyLines(const ForeignKey& key) {
    return AddKeyText(key, "\n ");
}

Util::TString ForeignKeyLine(const ForeignKey& key) {
    return Util::Concat(AddKeyText(key, " "), ";");
}

void AddColumns(LegacyStep& step, const char* table, Names columns, const char* definition) {
    for (const char* column : columns)
        step.Send(Util::Concat("alter table ", table, " add ", column, " ", definition).c_str(), Skip(kAlreadyExists));
}

void AddAndTighten(LegacyStep& step, const char* table, Names columns, const char* type, Keywords keywords) {
    const char* nullable = keywords == Keywords::Upper ? " NULL DEFAULT 0" : " null default 0";
    const char* required = keywords == Keywords::Upper ? " NOT NULL DEFAULT 0" : " not null default 0";
    for (const char* column : columns) {
        const Util::TString add = Util::Concat("alter table ", table, " add ", column, " ", type, nullable);
        const Util::TString tighten = Util::Concat("alter table ", table, " alter ", column, " ", type, required);
        step.SendPair(add.c_str(), Skip(kAlreadyExists), tighten.c_str(), Skip(kAlreadyExists), PairLog::Once,
                      Tightening(table, column));
    }
}

void AddRequiredFlag(LegacyStep& step, const char* addition, const char* table, const char* column, const char* fill,
                     Rule rule) {
    if (HasRows(step, table))
        AddAndFill(step, table, column, "bit", fill, rule);
    else
        step.Send(addition, rule);
}

void AddForeignKey(LegacyStep& step, const ForeignKey& key) {
    step.Send(ForeignKeyLines(key).c_str(), Skip(kAlreadyExists));
}

void AddAndTightenLoggingEach(LegacyStep& step, const char* table, const char* column, const char* type) {
    step.SendPair(Util::Concat("alter table ", table, " add ", column, " ", type, " null default 0;"),
                  Skip(kAlreadyExists),
                  Util::Concat("alter table ", table, " alter ", column, " ", type, " not null default 0;"),
                  Skip(kAlreadyExists), PairLog::Each, Tightening(table, column));
}

void AddReference(LegacyStep& step, const ForeignKey& key) {
    step.Send(Util::Concat("alter table ", key.table, " add ", key.column, " integer null;"), Skip(kAlreadyExists));
    step.Send(ForeignKeyLine(key), Skip(kAlreadyExists));
}

void AddColumnByHelper(LegacyStep& step, const char* table, const char* column) {
    step.ExecuteWithSkip(Util::Concat("alter table ", table, " add ", column, ";"), kAlreadyExists);
}

void AddForeignKeyByHelper(LegacyStep& step, const ForeignKey& key) {
    step.ExecuteWithSkip(ForeignKeyLine(key), kAlreadyExists);
}

void RenameColumnByHelper(LegacyStep& step, const char* table, const char* oldName, const char* newName) {
    step.ExecuteWithSkip2(Util::Concat("alter table ", table, " rename ", oldName, " to ", newName, ";"),
                          kAlreadyExists, kColumnNotFound);
}
