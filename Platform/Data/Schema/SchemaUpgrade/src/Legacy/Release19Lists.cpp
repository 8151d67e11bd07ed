// Release 19.0: list identifiers, aliases of names, and the log of merged list entries.
#include "Legacy/Alterations.h"
#include "Sql/Routines.h"

namespace {

// The check lets an alias belong to exactly one name.
constexpr const char* kAliasColumns = R"(
    alias_id               integer not null default autoincrement,
    alias_name             varchar(256) not null,
    db_modified_tms        timestamp not null,
    db_created_tms         timestamp not null,
    timestamp_tms          integer,
    modtimestamp_tms       integer,
    customer_id            integer,
    vendor_id              integer,
    employee_id            integer,
    other_id               integer,
    cname_timestamp_tms    integer not null,
    alias_type_id          integer not null,
    is_hidden_bool         bit not null,
    is_deleted_bool        bit not null,
    is_delete_pending_bool bit not null,
    alias_abm_id           varchar(17) not null,
    company_id             integer not null,
    primary key (alias_id),
    constraint abmc_alias_one_name_id check (
        IFNULL(customer_id, '', 'X') || IFNULL(vendor_id, '', 'X') ||
        IFNULL(employee_id, '', 'X') || IFNULL(other_id, '', 'X') = 'X'))";

constexpr const char* kMergeLogColumns = R"(
    edlist_merge_log_id     integer not null default autoincrement,
    absorbed_element_id     integer not null,
    merged_element_id       integer not null,
    list_type               smallint not null,
    list_view_type          smallint not null,
    db_modified_tms         timestamp not null,
    db_created_tms          timestamp not null,
    edlist_merge_log_abm_id varchar(17) not null,
    company_id              integer not null default 0,
    primary key (edlist_merge_log_id))";

constexpr const char* kBankingAliasColumns = R"(
    key_fld   varchar(256) not null,
    rec_num   integer not null,
    data_size integer not null,
    data_fld  varbinary(32767) not null,
    primary key (key_fld, rec_num))";

constexpr const char* kListIdent = "list_ident varchar(65)";
constexpr const char* kExternalIdent = "external_ident varchar(65)";

// For a list that is kept in an internal and a user table.
void AddIdentColumns(LegacyStep& step, const char* list) {
    const Util::TString internal = Util::Concat("abmc_", list, "_internal");
    AddColumnByHelper(step, internal.c_str(), kListIdent);
    AddColumnByHelper(step, internal.c_str(), kExternalIdent);
    AddColumnByHelper(step, Util::Concat("abmc_", list, "_user").c_str(), kExternalIdent);
}

void IndexExternalIdents(LegacyStep& step, Names tables) {
    for (const char* table : tables) {
        step.ExecuteWithSkip(Util::Concat("create unique index idx_unique_", table, "_external_ident on ", table,
                                          " (external_ident ASC);"),
                             kIndexExists);
    }
}

// A missing creation time counts as 0.
void FillListIdents(LegacyStep& step, const char* list, const char* listType) {
    const Util::TString id = Util::Concat(list, "_id");
    const Util::TString fill =
        Util::Concat("UPDATE abmc_", list, "_internal as intl SET intl.list_ident = GenerateListId (usr.", id,
                     ", COALESCE(usr.timestamp_tms,0), ", listType, ")\n FROM abmc_", list, "_user as usr\n WHERE usr.",
                     id, " = intl.", id);
    step.Send(fill.c_str(), Skip(kNoRow));
}

void RequireListIdent(LegacyStep& step, const char* table) {
    step.Send(Util::Concat("alter table ", table, " alter list_ident NOT NULL").c_str());
}

void MakeListIdentUnique(LegacyStep& step, const char* table) {
    step.ExecuteWithSkip(Util::Concat("alter table ", table, " add unique (list_ident);"), kIndexExists);
}

} // namespace

// 31.0
DEFINE_LEGACY_STEP(To2_190_MorvelOLB) {
    LegacyStep step(transaction, progress, "190.1.1.MorvelOLB");
    step.GetSchemaOwner();
    step.CreateTableByHelper("abmc_alias", kAliasColumns);
    AddForeignKeyByHelper(step, {"abmc_alias", "fkey_customer_id", "customer_id", "abmc_customer_user", "customer_id"});
    AddForeignKeyByHelper(step, {"abmc_alias", "fkey_vendor_id", "vendor_id", "abmc_vendor_user", "vendor_id"});
    AddForeignKeyByHelper(step, {"abmc_alias", "fkey_employee_id", "employee_id", "abmc_employee", "employee_id"});
    AddForeignKeyByHelper(step, {"abmc_alias", "fkey_other_id", "other_id", "abmc_other_user", "other_id"});
    return step.Finish();
}

// 37.0: customers, vendors, items and employees.
DEFINE_LEGACY_STEP(To5_190_MorvelMC) {
    const Names identified = {"abmc_customer_internal", "abmc_vendor_internal", "abmc_item_internal", "abmc_employee"};

    LegacyStep step(transaction, progress, "190.1.1.MorvelMC");
    for (const char* list : {"customer", "vendor", "item"})
        AddIdentColumns(step, list);
    AddColumnByHelper(step, "abmc_employee", kListIdent);
    AddColumnByHelper(step, "abmc_employee", kExternalIdent);
    IndexExternalIdents(step, {"abmc_customer_internal", "abmc_customer_user", "abmc_vendor_internal",
                               "abmc_vendor_user", "abmc_item_internal", "abmc_item_user", "abmc_employee"});

    step.GetSchemaOwner();
    step.CreateOrReplaceObject(DMSchemaUpgrade::StoredObjectType::Function, "GenerateListId",
                               Sql::kGenerateListId.Join(), FirstMade::Here);
    FillListIdents(step, "customer", "2");
    FillListIdents(step, "vendor", "2");
    FillListIdents(step, "item", "3");
    step.Send("UPDATE abmc_employee SET list_ident = GenerateListId (employee_id, COALESCE(timestamp_tms,0), 2)",
              Skip(kNoRow));
    step.CommitAsGroup();

    for (const char* table : identified)
        RequireListIdent(step, table);
    for (const char* table : identified)
        MakeListIdentUnique(step, table);
    return step.Finish();
}

// 37.6
DEFINE_LEGACY_STEP(To2_190_MorvelCD) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelCD");
    step.GetSchemaOwner();
    step.CreateTableByHelper("abmc_edlist_merge_log", kMergeLogColumns);
    return step.Finish();
}

// 38.0: other names.
DEFINE_LEGACY_STEP(To3_190_MorvelDev) {
    LegacyStep step(transaction, progress, "190.1.1.MorvelDev");
    AddIdentColumns(step, "other");
    IndexExternalIdents(step, {"abmc_other_internal", "abmc_other_user"});
    FillListIdents(step, "other", "2");
    step.CommitAsGroup();
    RequireListIdent(step, "abmc_other_internal");
    // This repeats a statement of 37.0, and leaves the other names without such a constraint.
    MakeListIdentUnique(step, "abmc_customer_internal");
    return step.Finish();
}

// 39.7
DEFINE_LEGACY_STEP(To1_190_MorvelOLBclassic) {
    LegacyStep step(transaction, progress, "190.0.1.MorvelOLBclassic");
    step.GetSchemaOwner();
    step.CreateTableByHelper("I_OLB_ALIASES", kBankingAliasColumns);
    return step.Finish();
}
