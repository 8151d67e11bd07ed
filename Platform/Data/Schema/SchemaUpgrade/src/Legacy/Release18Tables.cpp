// Release 18.0: new columns, keys and settings, the customer balance view and the statistics procedure.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"
#include "Legacy/ExistingRows.h"
#include "Sql/Routines.h"

namespace {

void FillEpochSeconds(LegacyStep& step, const char* table, const char* column, const char* source) {
    step.ExecuteWithSkip(Util::Concat("update ", table, " set ", column, " = ", EpochSeconds(source), " where ", column,
                                      " is null or ", column, " = 0;"),
                         kNoRow);
}

// `prefix` goes before each table name in the view.
void InstallTotalBalanceView(LegacyStep& step, const char* prefix, FirstMade firstMade) {
    step.CreateOrReplaceObject(
        DMSchemaUpgrade::StoredObjectType::View, "abmc_customer_total_balance",
        Util::Formatted(Sql::kCustomerTotalBalance.Join().c_str(), prefix, prefix, prefix, prefix), firstMade);
}

// Logs only a row that it inserts.
void EnsureSetting(LegacyStep& step, const char* name) {
    if (!step.BeginGroup())
        return;
    const LegacySession& session = step.Session();
    constexpr std::uint16_t kAnyLength = 32767;
    // The client only reads an input variable.
    SQLDA input = Sql::Descriptor(Sql::StringVariable(const_cast<char*>(name), kAnyLength));
    char value[257] = {};
    SQLDA output = Sql::Descriptor(Sql::StringVariable(value, sizeof value));

    dbpp_prepare_exec_drop(session.sqlca, "select sysinfo_value from CF_SYSINFO\n where sysinfo_name = :key", &input,
                           &output);
    if (session.sqlca->sqlcode != kNoRow) {
        step.Judge();
        return;
    }
    dbpp_prepare_exec_drop(session.sqlca, "insert into CF_SYSINFO (sysinfo_name, sysinfo_value) values (:key, '0')",
                           &input, nullptr);
    if (step.Judge())
        session.LogCompleted();
}

void ReplacePrimaryKey(LegacyStep& step, const char* table, const char* columns) {
    step.ExecuteWithSkip(Util::Concat("alter table ", table, " drop primary key;"), kNoPrimaryKey);
    step.ExecuteWithSkip(Util::Concat("alter table ", table, " add primary key (", columns, ");"), kNoPrimaryKey);
}

} // namespace

// 26.0
DEFINE_LEGACY_STEP(To1_180) {
    const Names tables = {"abmc_unit", "abmc_site"};

    LegacyStep step(transaction, progress, "180.0.1", {.commits = true});
    for (const char* table : tables) {
        AddColumnByHelper(step, table, "timestamp_tms integer");
        AddColumnByHelper(step, table, "modtimestamp_tms integer");
    }
    for (const char* table : tables) {
        FillEpochSeconds(step, table, "timestamp_tms", "db_created_tms");
        FillEpochSeconds(step, table, "modtimestamp_tms", "db_modified_tms");
    }
    return step.Finish();
}

// 26.1
DEFINE_LEGACY_STEP(To2_180) {
    LegacyStep step(transaction, progress, "180.0.2");
    AddColumnByHelper(step, "abmc_ar_credit_card_payment", "transaction_type smallint");
    AddColumnByHelper(step, "abmc_ar_credit_card_payment", "request_id varchar(51)");
    for (const char* table :
         {"abmc_customer_refund_header", "abmc_sales_receipt_header", "abmc_received_payment_header"})
        AddColumnByHelper(step, table, "origin varchar(51)");
    AddColumnByHelper(step, "abmc_bill_ccard_header", "transaction_view_type smallint");
    return step.Finish();
}

// 26.2
DEFINE_LEGACY_STEP(To3_180) {
    LegacyStep step(transaction, progress, "180.0.3");
    step.GetSchemaOwner();
    InstallTotalBalanceView(step, "", FirstMade::Here);
    return step.Finish();
}

// 26.5
DEFINE_LEGACY_STEP(To6_180) {
    LegacyStep step(transaction, progress, "180.0.6");
    step.ExecuteWithSkip("alter table abmc_ar_credit_card_payment modify recon_batch_id varchar(42) NULL;",
                         kAlreadyExists);
    return step.Finish();
}

// 26.6
DEFINE_LEGACY_STEP(To7_180) {
    LegacyStep step(transaction, progress, "180.0.7");
    AddColumnByHelper(step, "abmc_item_assembly_header", "is_to_be_printed_bool bit not null default 0");
    AddColumnByHelper(step, "abmc_item_assembly_header", "custom_style_id integer");
    AddForeignKeyByHelper(step, {"abmc_item_assembly_header", "fkey_custom_style_id", "custom_style_id",
                                 "abmc_custom_style", "custom_style_id"});
    return step.Finish();
}

// 26.7
DEFINE_LEGACY_STEP(To8_180) {
    LegacyStep step(transaction, progress, "180.0.8");
    step.ExecuteWithSkip("alter table CF_SYSINFO  add sysinfo_pk  integer not null default autoincrement;",
                         kAlreadyExists);
    step.ExecuteWithSkip("alter table CF_SYSINFO add primary key ( sysinfo_pk );", kPrimaryKeyExists);
    return step.Finish();
}

// 26.8
DEFINE_LEGACY_STEP(To9_180) {
    LegacyStep step(transaction, progress, "180.0.9");
    for (const char* name : {"SampleFileDateDay", "SampleFileDateMonth", "SampleFileDateYear"})
        EnsureSetting(step, name);
    return step.Finish();
}

// 26.10: the view of 26.2, naming its tables with their owner.
DEFINE_LEGACY_STEP(To11_180) {
    LegacyStep step(transaction, progress, "180.0.11");
    step.GetSchemaOwner();
    InstallTotalBalanceView(step, step.Qualified("").c_str(), FirstMade::Before);
    return step.Finish();
}

// 26.11
DEFINE_LEGACY_STEP(To12_180) {
    LegacyStep step(transaction, progress, "180.0.12", {.commits = true});
    step.GetSchemaOwner();
    step.CreateOrReplaceObject(DMSchemaUpgrade::StoredObjectType::Procedure, "CreateStatistics",
                               Sql::kCreateStatistics.Join(), FirstMade::Here);
    return step.Finish();
}

// 26.12
DEFINE_LEGACY_STEP(To13_180) {
    LegacyStep step(transaction, progress, "180.0.13");
    for (const char* table :
         {"CF_SYSINFO", "ABMC_EDLIST_DELETECOUNT_MAP", "ABMC_ITEM_HISTORY", "ABMC_TIME_ACTIVITY", "ABMC_WINDOW_INFO"})
        AddColumnByHelper(step, table, "company_id integer NOT NULL DEFAULT 0");
    return step.Finish();
}

// 27.1
DEFINE_LEGACY_STEP(To15_180) {
    LegacyStep step(transaction, progress, "180.1.2");
    ReplacePrimaryKey(step, "abmc_entitlement", "entitlement_id");
    ReplacePrimaryKey(step, "abmc_unattended_user", "user_id");
    // After an attempt that has come as far as 132.2, this table's foreign key would go with the primary key.
    if (HasTable(step, "abmc_role_groups_action"))
        SkipGroups(step, 2);
    else
        ReplacePrimaryKey(step, "abmc_role", "role_id");
    ReplacePrimaryKey(step, "abmc_user_role", "user_id, role_id");
    ReplacePrimaryKey(step, "abmc_role_action", "role_id, entitlement_id");
    return step.Finish();
}

// 28.0
DEFINE_LEGACY_STEP(To16_180) {
    return LegacyStep(transaction, progress, "180.2.1").FinishEmpty();
}
