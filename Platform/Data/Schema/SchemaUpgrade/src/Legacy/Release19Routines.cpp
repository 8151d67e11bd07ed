// Release 19.0, versions 30.1 to 39.5: the login and metadata procedures, and the backup login.
#include "BackupPassword.h"
#include "Legacy/LegacyStep.h"
#include "Sql/Routines.h"

namespace {

constexpr const char* kBackupLoginGrants[] = {
    "grant BACKUP to archive_login",
    "grant VALIDATE to archive_login",
    "grant EXECUTE on ZVAdminGroup.CreateDBBackup to archive_login",
    "grant EXECUTE on ZVAdminGroup.LoginProcConNameParserVersion1 to archive_login",
    "grant EXECUTE on ZVAdminGroup.SetDBSemaphore to archive_login",
    "grant EXECUTE on ZVAdminGroup.ReleaseDBSemaphore to archive_login",
    "grant EXECUTE on ZVAdminGroup.GenerateNDFileCmd to archive_login",
    "grant EXECUTE on ZVAdminGroup.LedgerfoldValidate to archive_login",
};

void CreateBackupLogin(LegacyStep& step) {
    const char* password = BackupPassword::Get();
    if (password == nullptr)
        step.Fail();
    if (!step.BeginGroup())
        return;

    const LegacySession& session = step.Session();
    const Util::TString grant = Util::Concat("grant CONNECT to archive_login identified by ", Sql::Literal(password));
    dbpp_prepare_exec_drop(session.sqlca, grant.c_str(), nullptr, nullptr);
    const std::int32_t code = session.sqlca->sqlcode;
    // Not the server's own text, which may quote the statement.
    if (code < 0)
        DBMgr::DBManager::ErrorHandler(session.trace.Context(), code, "Cannot grant CONNECT to archive_login.", 0);
    if (code == 0)
        session.LogCompleted(kFollowUpSuffix);
    else
        step.Fail();
}

void EquipBackupLogin(LegacyStep& step) {
    for (const char* grant : kBackupLoginGrants)
        step.Send(grant, kExact, kFollowUpSuffix);
    if (!step.BeginGroup())
        return;
    dbpp_setoption(step.Session().sqlca, "archive_login", "login_procedure", "ZVAdminGroup.CreateDBBackup");
    if (step.Judge())
        step.Session().LogCompleted(kFollowUpSuffix);
}

void ListBackupLoginForDropping(LegacyStep& step) {
    constexpr std::int32_t kFoundWithWarning = 122;

    if (!step.BeginGroup())
        return;
    std::array<char, 257> value{};
    SQLDA output = Sql::Descriptor(Sql::StringVariable(value.data(), value.size()));
    dbpp_prepare_exec_drop(step.Session().sqlca,
                           "select first sysinfo_value from cf_sysinfo\n"
                           " where sysinfo_name = 'DropConnectionFromUser' and sysinfo_value = 'archive_login'",
                           nullptr, &output);
    const std::int32_t code = step.Session().Result();
    if (code == 0 || code == kFoundWithWarning)
        step.Session().LogSkipped();
    else if (code < 0) // a lookup that failed says nothing of the row
        step.Fail();
    else if (step.Run("insert into cf_sysinfo (sysinfo_name, sysinfo_value)\n"
                      " values ('DropConnectionFromUser', 'archive_login')"))
        step.Session().LogCompleted();
}

} // namespace

// 30.1
DEFINE_LEGACY_STEP(To2_190_MorvelIA) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelIA");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("RemoveOrphanLocks", Sql::kRemoveOrphanLocks_30_1, FirstMade::Before);
    step.CreateOrReplaceProcedure("LoginProc", Sql::kLoginProc_30_1, FirstMade::Before);
    step.ExecuteWithSkip("DROP TABLE data_state;", kTableNotFound);
    return step.Finish();
}

// 37.3
DEFINE_LEGACY_STEP(To2_190_MorvelSDK) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelSDK");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GenerateNDFileCmd", Sql::kGenerateNDFileCmd, FirstMade::Here);
    step.CreateOrReplaceProcedure("LoginProc", Sql::kLoginProc_37_3, FirstMade::Before);
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_37_3, FirstMade::Before);
    return step.Finish();
}

// 37.4
DEFINE_LEGACY_STEP(To2_190_MorvelDev) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelDev", {.spacing = Spacing::TabAtStart, .commits = true});
    step.GetSchemaOwner();
    if (step.Ok())
        step.Session().trace.Log("S2S %s: Starting update process ...", step.Session().tag);
    step.Send(Util::Concat("create procedure ", step.Qualified("CreateDBBackup"), Sql::kCreateDBBackup_37_4.Join()),
              Skip(kAlreadyExists));
    CreateBackupLogin(step);
    EquipBackupLogin(step);
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_37_4, FirstMade::Before);
    return step.Finish();
}

// 39.1
DEFINE_LEGACY_STEP(To2_190_MorvelOct08) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelOct08");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("DropConnectionsFromExternalApps", Sql::kDropConnectionsFromExternalApps,
                                  FirstMade::Here);
    ListBackupLoginForDropping(step);
    step.CommitAsGroup();
    return step.Finish();
}

// 39.4
DEFINE_LEGACY_STEP(To1_190_MorvelDec08) {
    LegacyStep step(transaction, progress, "190.0.1.MorvelDec08", {.spacing = Spacing::Blank, .commits = true});
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_39_4, FirstMade::Before);
    return step.Finish();
}

// 39.5
DEFINE_LEGACY_STEP(To2_190_MorvelDec08) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelDec08", {.spacing = Spacing::Blank, .commits = true});
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_39_5, FirstMade::Before);
    return step.Finish();
}
