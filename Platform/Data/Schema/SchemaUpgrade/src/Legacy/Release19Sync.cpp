// Release 19.0, version 39.8: the tables and hooks through which a synchronization delivers and runs schema patches.
#include "Legacy/LegacyStep.h"
#include "Sql/Routines.h"

namespace {

constexpr const char* kPatchSourceColumns = R"(
    sync_user             varchar(128) not null,
    target_script_version varchar(256),
    line                  integer not null default autoincrement,
    text                  varchar(4000),
    primary key (sync_user, line))";

constexpr const char* kPatchLogColumns = R"(
    id                    integer default autoincrement,
    sync_user             varchar(128),
    sync_time             timestamp not null default current timestamp,
    sync_pubs             varchar(128),
    source_script_version varchar(256),
    target_script_version varchar(256),
    sql_text              long varchar,
    sql_code              integer,
    sql_state             varchar(5),
    sql_message           varchar(4000),
    primary key (id))";

} // namespace

// 39.8. The host also runs it on its own, on files of any later version.
DEFINE_LEGACY_STEP(To3_190_MorvelDec08) {
    using enum StoredObjectType;
    LegacyStep step(transaction, progress, "190.0.3.MorvelDec08");
    step.GetSchemaOwner();
    step.CreateTableByHelper("patch_sql_source", kPatchSourceColumns);
    step.CreateTableByHelper("patch_sql_audit_log", kPatchLogColumns);
    step.CreateOrReplaceObject(Function, "hook_dict", Sql::kHookDict.Join(), FirstMade::Here);
    step.CreateOrReplaceObject(Procedure, "check_if_in_dbmlsync", Sql::kCheckIfInSync.Join(), FirstMade::Here);
    step.CreateOrReplaceObject(Procedure, "sql_audit_log", Sql::kSqlAuditLog.Join(), FirstMade::Here);
    step.CreateOrReplaceObject(Procedure, "sp_hook_dbmlsync_sql_error", Sql::kSqlErrorHook.Join(), FirstMade::Here);
    step.CreateOrReplaceObject(Procedure, "sp_hook_dbmlsync_all_error", Sql::kAllErrorHook.Join(), FirstMade::Here);
    step.CreateOrReplaceObject(Procedure, "sp_hook_dbmlsync_download_begin", Sql::kDownloadBeginHook.Join(),
                               FirstMade::Here);
    step.CreateOrReplaceObject(Procedure, "sp_hook_dbmlsync_schema_upgrade", Sql::kSchemaUpgradeHook.Join(),
                               FirstMade::Here);
    return step.Finish();
}
