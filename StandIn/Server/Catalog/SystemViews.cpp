// The columns and rows of each system view.
#include "StandIn/Server/Catalog/SystemViews.h"

#include <algorithm>
#include <set>

namespace StandIn::Sql {
namespace {

using Rows = std::vector<Row>;

constexpr Type kNumber{TypeKind::Integer};
constexpr Type kBigNumber{TypeKind::BigInt};
constexpr Type kFlag{TypeKind::Char, 1};
constexpr Type kName{TypeKind::Char, 128};
constexpr Type kText{TypeKind::LongVarchar};

Value Cell(std::int64_t number) {
    return Value::Integer(number);
}

Value Cell(std::string text) {
    return Value::Text(std::move(text));
}

Value Cell(const char* text) {
    return Value::Text(text);
}

Value Cell(const std::optional<std::string>& text) {
    return text ? Value::Text(*text) : Value();
}

template <class... T>
void Add(Rows& rows, const T&... cells) {
    Row& row = rows.emplace_back();
    row.reserve(sizeof...(cells));
    (row.push_back(Cell(cells)), ...);
}

const char* YesNo(bool yes) {
    return yes ? "Y" : "N";
}

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

template <class T>
std::optional<std::string> SourceOf(const T& object) {
    return object.hidden ? "hidden" : UnlessEmpty(object.source);
}

std::string OwnerName(const Catalog& catalog, const Object& object) {
    return catalog.GetUser(object.owner)->name;
}

std::pair<int, const char*> TableType(const Table& table) {
    switch (table.kind) {
    case TableKind::Base:
        return {1, "BASE"};
    case TableKind::MaterializedView:
        return {2, "MAT VIEW"};
    case TableKind::GlobalTemporary:
        return {3, "GBL TEMP"};
    default:
        return {21, "VIEW"};
    }
}

const char* KindOf(const Column& column) {
    return column.defaultKind == DefaultKind::Computed ? "C" : "R";
}

bool InPrimaryKey(const Table& table, const Column& column) {
    const Index* key = table.PrimaryKey();
    return key && key->Covers(column.id);
}

void FillTable(const Catalog& catalog, Rows& rows) {
    for (const TablePtr& table : catalog.All<Table>())
        Add(rows, table->id, table->id, table->owner, table->name, TableType(*table).second, SourceOf(*table),
            SourceOf(*table), table->comment, "SA");
}

void FillTab(const Catalog& catalog, Rows& rows) {
    for (const TablePtr& table : catalog.All<Table>()) {
        const auto [type, typeName] = TableType(*table);
        const int commitAction =
            table->onCommit == CommitAction::NotTransactional ? 3 : table->onCommit == CommitAction::DeleteRows;
        Add(rows, table->id, table->id, table->owner, table->name, type, typeName, 1, commitAction);
    }
}

void FillColumn(const Catalog& catalog, Rows& rows) {
    for (const TablePtr& table : catalog.All<Table>())
        for (const Column& column : table->columns)
            Add(rows, table->id, column.id + 1, YesNo(InPrimaryKey(*table, column)), YesNo(column.nullable),
                column.type.width, column.type.scale, column.name, column.comment, UnlessEmpty(column.defaultText),
                KindOf(column));
}

void FillColumns(const Catalog& catalog, Rows& rows) {
    for (const TablePtr& table : catalog.All<Table>()) {
        const std::string owner = OwnerName(catalog, *table);
        int number = 0;
        for (const Column& column : table->columns)
            Add(rows, owner, column.name, table->name, DomainName(column.type), YesNo(column.nullable),
                column.type.width, column.type.scale, YesNo(InPrimaryKey(*table, column)), ++number,
                UnlessEmpty(column.defaultText), KindOf(column), column.comment);
    }
}

void FillUser(const Catalog& catalog, Rows& rows) {
    for (const UserPtr& user : catalog.All<User>())
        Add(rows, user->id, user->id, user->name, UnlessEmpty(user->passwordHash ? "***" : ""));
}

void FillUserPerm(const Catalog& catalog, Rows& rows) {
    for (const UserPtr& user : catalog.All<User>())
        Add(rows, user->id, user->name, YesNo(user->Has("RESOURCE")), YesNo(user->Has("DBA")), "N", "N",
            YesNo(user->Has("REMOTE DBA")), YesNo(user->Has("GROUP")), user->comment);
}

void FillGroups(const Catalog& catalog, Rows& rows) {
    for (const UserPtr& user : catalog.All<User>())
        for (const UserId group : user->groups)
            Add(rows, catalog.GetUser(group)->name, user->name);
}

void FillOptions(const Catalog& catalog, Rows& rows) {
    for (const UserPtr& user : catalog.All<User>())
        for (const auto& [name, setting] : user->options)
            Add(rows, user->name, name, setting);
}

void FillTablePerm(const Catalog& catalog, Rows& rows) {
    for (const TablePtr& table : catalog.All<Table>()) {
        std::set<std::pair<UserId, UserId>> parties;
        for (const Grant& grant : table->grants)
            parties.emplace(grant.grantee, grant.grantor);
        for (const auto& party : parties) {
            const auto held = [&](Right right, bool onColumns = false) {
                for (const Grant& grant : table->grants)
                    if (party == std::pair(grant.grantee, grant.grantor) && grant.right == right &&
                        grant.column.empty() != onColumns)
                        return grant.withGrantOption && !onColumns ? "G" : "Y";
                return "N";
            };
            Add(rows, table->id, party.first, party.second, held(Right::Select), held(Right::Insert),
                held(Right::Delete), held(Right::Update), held(Right::Update, true), held(Right::Alter),
                held(Right::References), held(Right::Load), held(Right::Truncate));
        }
    }
}

void FillIndexes(const Catalog& catalog, Rows& rows) {
    constexpr const char* kKindNames[] = {"Primary Key", "Unique Constraint", "Unique", "Non-unique", "Foreign Key"};
    for (const TablePtr& table : catalog.All<Table>()) {
        for (const Index& index : table->indexes) {
            std::string columns;
            for (const ColumnId column : index.columns)
                columns += (columns.empty() ? "" : ",") + table->ColumnWithId(column).name +
                           (std::ranges::count(index.descending, column) ? " DESC" : " ASC");
            const std::string owner = OwnerName(catalog, *table);
            Add(rows, owner, index.name, owner, table->name, kKindNames[static_cast<int>(index.kind)], columns);
        }
    }
}

void FillForeignKeys(const Catalog& catalog, Rows& rows) {
    for (const TablePtr& table : catalog.All<Table>()) {
        for (const Index& key : table->indexes) {
            if (key.kind != IndexKind::ForeignKey)
                continue;
            const TablePtr parent = catalog.GetTable(key.parent);
            std::string columns;
            for (std::size_t i = 0; i < key.columns.size(); ++i)
                columns += (i == 0 ? "" : ",") + table->ColumnWithId(key.columns[i]).name + " IS " +
                           parent->ColumnWithId(key.parentColumns[i]).name;
            Add(rows, OwnerName(catalog, *table), table->name, OwnerName(catalog, *parent), parent->name, key.name,
                columns);
        }
    }
}

void FillProcedure(const Catalog& catalog, Rows& rows) {
    for (const RoutinePtr& routine : catalog.All<Routine>())
        Add(rows, routine->id, routine->owner, routine->id, routine->name, SourceOf(*routine), routine->comment,
            SourceOf(*routine));
}

void FillEvent(const Catalog& catalog, Rows& rows) {
    for (const EventPtr& event : catalog.All<Event>())
        Add(rows, event->id, event->id, event->owner, event->name, YesNo(event->enabled), SourceOf(*event),
            event->comment, SourceOf(*event));
}

void FillSequence(const Catalog& catalog, Rows& rows) {
    for (const SequencePtr& sequence : catalog.All<Sequence>())
        Add(rows, sequence->id, sequence->start, sequence->increment, sequence->minimum, sequence->maximum,
            std::int64_t{sequence->cycle}, sequence->name, sequence->owner);
}

// Synchronization needs a client and a server of its own, so nothing is ever published.
void FillNothing(const Catalog&, Rows&) {}

// clang-format off
std::vector<SystemView> Define() {
    const std::vector<SystemView::Column> userPermissions = {
        {"user_id", kNumber}, {"user_name", kName}, {"resourceauth", kFlag}, {"dbaauth", kFlag},
        {"scheduleauth", kFlag}, {"publishauth", kFlag}, {"remotedbaauth", kFlag}, {"user_group", kFlag},
        {"remarks", kText}};
    return {
        {"SYSTABLE", {{"table_id", kNumber}, {"object_id", kBigNumber}, {"creator", kNumber}, {"table_name", kName},
                      {"table_type", kName}, {"view_def", kText}, {"source", kText}, {"remarks", kText},
                      {"server_type", kName}}, FillTable},
        {"SYSTAB", {{"table_id", kNumber}, {"object_id", kBigNumber}, {"creator", kNumber}, {"table_name", kName},
                    {"table_type", kNumber}, {"table_type_str", kName}, {"server_type", kNumber},
                    {"commit_action", kNumber}}, FillTab},
        {"SYSCOLUMN", {{"table_id", kNumber}, {"column_id", kNumber}, {"pkey", kFlag}, {"nulls", kFlag},
                       {"width", kNumber}, {"scale", kNumber}, {"column_name", kName}, {"remarks", kText},
                       {"default", kText}, {"column_type", kFlag}}, FillColumn},
        {"SYSCOLUMNS", {{"creator", kName}, {"cname", kName}, {"tname", kName}, {"coltype", kName}, {"nulls", kFlag},
                        {"length", kNumber}, {"syslength", kNumber}, {"in_primary_key", kFlag}, {"colno", kNumber},
                        {"default_value", kText}, {"column_kind", kFlag}, {"remarks", kText}}, FillColumns},
        {"SYSUSER", {{"user_id", kNumber}, {"object_id", kBigNumber}, {"user_name", kName}, {"password", kName}},
         FillUser},
        {"SYSUSERPERM", userPermissions, FillUserPerm},
        {"SYSUSERPERMS", userPermissions, FillUserPerm},
        {"SYSGROUPS", {{"group_name", kName}, {"member_name", kName}}, FillGroups},
        {"SYSOPTIONS", {{"user_name", kName}, {"option", kName}, {"setting", kText}}, FillOptions},
        {"SYSTABLEPERM", {{"stable_id", kNumber}, {"grantee", kNumber}, {"grantor", kNumber}, {"selectauth", kFlag},
                          {"insertauth", kFlag}, {"deleteauth", kFlag}, {"updateauth", kFlag}, {"updatecols", kFlag},
                          {"alterauth", kFlag}, {"referenceauth", kFlag}, {"loadauth", kFlag},
                          {"truncateauth", kFlag}}, FillTablePerm},
        {"SYSINDEXES", {{"icreator", kName}, {"iname", kName}, {"creator", kName}, {"tname", kName},
                        {"indextype", kName}, {"colnames", kText}}, FillIndexes},
        {"SYSFOREIGNKEYS", {{"foreign_creator", kName}, {"foreign_tname", kName}, {"primary_creator", kName},
                            {"primary_tname", kName}, {"role", kName}, {"columns", kText}}, FillForeignKeys},
        {"SYSPROCEDURE", {{"proc_id", kNumber}, {"creator", kNumber}, {"object_id", kBigNumber}, {"proc_name", kName},
                          {"proc_defn", kText}, {"remarks", kText}, {"source", kText}}, FillProcedure},
        {"SYSEVENT", {{"event_id", kNumber}, {"object_id", kBigNumber}, {"creator", kNumber}, {"event_name", kName},
                      {"enabled", kFlag}, {"action", kText}, {"remarks", kText}, {"source", kText}}, FillEvent},
        {"SYSPUBLICATION", {{"publication_id", kNumber}, {"creator", kNumber}, {"publication_name", kName}},
         FillNothing},
        {"SYSARTICLE", {{"publication_id", kNumber}, {"table_id", kNumber}}, FillNothing},
        {"SYSSYNC", {{"sync_id", kNumber}, {"publication_id", kNumber}, {"site_name", kName}, {"option", kText}},
         FillNothing},
        {"SYSSEQUENCE", {{"object_id", kBigNumber}, {"start_with", kBigNumber}, {"increment_by", kBigNumber},
                         {"min_value", kBigNumber}, {"max_value", kBigNumber}, {"cycle", kNumber},
                         {"sequence_name", kName}, {"owner", kNumber}}, FillSequence},
    };
}
// clang-format on

} // namespace

const std::vector<SystemView>& SystemViews() {
    static const std::vector<SystemView> views = Define();
    return views;
}

} // namespace StandIn::Sql
