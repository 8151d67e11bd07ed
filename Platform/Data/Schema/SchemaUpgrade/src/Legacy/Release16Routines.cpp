// Release 16.0, versions 0.4 to 9.7: the steps that install the login, clean-up, metadata and validation routines.
#include "Legacy/Alterations.h"
#include "Legacy/Release16.h"
#include "Sql/Routines.h"

namespace {

// A procedure that the file already has keeps its text and its grants.
void CreateProcedure(LegacyStep& step, const char* name, const Sql::Text& definition) {
    const Util::TString grant = Util::Concat("grant EXECUTE on ", name, " TO ZVUserGroup");
    step.SendPair(Util::Concat("create procedure ", step.Qualified(name), definition.Join()), Skip(kAlreadyExists),
                  grant.c_str(), kExact, PairLog::WithFollowUp, Always());
}

void AlterDisconnectionHandler(LegacyStep& step, const Sql::Text& handler) {
    step.Send(Util::Concat("alter event HandleDisconnectionEvent\nmodify handler\n", handler.Join()));
}

void SeedDataState(LegacyStep& step) {
    if (!step.BeginGroup())
        return;
    if (step.Count("select count(*) from data_state") != 0)
        step.Session().LogSkipped();
    else if (step.Run("insert into data_state values(1)"))
        step.Session().LogCompleted();
}

void SeedFileIsSample(LegacyStep& step) {
    step.BeginGroup();
    const std::int32_t rows = step.Count("select count(*) from CF_SYSINFO where sysinfo_name = 'FileIsSample'");
    if (!step.Ok())
        return;
    step.Session().LogCompleted();
    if (rows == 1)
        step.Session().LogSkipped();
    else if (rows != 0)
        step.Fail();
    else if (step.Run("insert into CF_SYSINFO (sysinfo_name, sysinfo_value) VALUES ('FileIsSample','0')"))
        step.Session().LogCompleted(kFollowUpSuffix);
}

} // namespace

// 0.4
DEFINE_LEGACY_STEP(ToFourth160) {
    LegacyStep step(transaction, progress, "160.0.4", kRelease16);
    step.LookUpOwner();
    step.CreateTable("data_state ", "state integer not null");
    SeedDataState(step);
    step.Commit();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_0_4);
    return step.Finish();
}

// 0.5
DEFINE_LEGACY_STEP(ToFifth160) {
    LegacyStep step(transaction, progress, "160.0.5", kRelease16);
    step.LookUpOwner();
    CreateProcedure(step, "LedgerfoldValidate", Sql::kLedgerfoldValidate_0_5);
    AddRequiredFlag(step, "alter table abmc_audit_lineitem add is_groupend_row_bool bit NOT NULL",
                    "abmc_audit_lineitem", "is_groupend_row_bool");
    return step.Finish();
}

// 0.6
DEFINE_LEGACY_STEP(ToSixth160) {
    LegacyStep step(transaction, progress, "160.0.6", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_0_6);
    step.AlterProcedure("LedgerfoldValidate", Sql::kLedgerfoldValidate_0_6);
    return step.Finish();
}

// 0.7
DEFINE_LEGACY_STEP(ToSeventh160) {
    LegacyStep step(transaction, progress, "160.0.7", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_0_7);
    return step.Finish();
}

// 0.8
DEFINE_LEGACY_STEP(ToEighth160) {
    LegacyStep step(transaction, progress, "160.0.8", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_0_8);
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_0_8);
    return step.Finish();
}

// 0.9
DEFINE_LEGACY_STEP(ToNinth160) {
    LegacyStep step(transaction, progress, "160.0.9", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_0_9);
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_0_9);
    step.Send("alter table abmc_customer_refund_header add contact_id varchar(17)", Skip(kAlreadyExists));
    step.Send("alter table abmc_customer_refund_lineitem add contact_id varchar(17)", Skip(kAlreadyExists));
    return step.Finish();
}

// 0.16
DEFINE_LEGACY_STEP(ToSixteenth160) {
    LegacyStep step(transaction, progress, "160.0.16", kRelease16);
    SeedFileIsSample(step);
    step.LookUpOwner();
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_0_16);
    return step.Finish();
}

// 0.17
DEFINE_LEGACY_STEP(ToSeventeenth160) {
    LegacyStep step(transaction, progress, "160.0.17", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_0_17);
    step.Send("alter table abmc_online_banking_txn alter statement_id integer", kExact.WithNullCheck());
    return step.Finish();
}

// 1.5
DEFINE_LEGACY_STEP(ToTwentySixth160) {
    LegacyStep step(transaction, progress, "160.1.5", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("RemoveOrphanLocks", Sql::kRemoveOrphanLocks_1_5);
    return step.Finish();
}

// 1.6
DEFINE_LEGACY_STEP(ToTwentySeventh160) {
    LegacyStep step(transaction, progress, "160.1.6", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_1_6);
    return step.Finish();
}

// 1.7
DEFINE_LEGACY_STEP(ToTwentyEighth160) {
    LegacyStep step(transaction, progress, "160.1.7", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("RemoveOrphanLocks", Sql::kRemoveOrphanLocks_1_7);
    step.AlterProcedure("ClearUser", Sql::kClearUser_1_7);
    step.AlterProcedure("LoginProc", Sql::kLoginProc_1_7);
    return step.Finish();
}

// 1.8
DEFINE_LEGACY_STEP(ToTwentyNinth160) {
    LegacyStep step(transaction, progress, "160.1.8", kRelease16);
    AlterDisconnectionHandler(step, Sql::kDisconnectionHandler_1_8);
    return step.Finish();
}

// 4.0
DEFINE_LEGACY_STEP(ToThirtyThird160) {
    LegacyStep step(transaction, progress, "160.4.0", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("ClearUser", Sql::kClearUser_4_0);
    step.AlterProcedure("LoginProc", Sql::kLoginProc_4_0);
    AlterDisconnectionHandler(step, Sql::kDisconnectionHandler_4_0);
    return step.Finish();
}

// 5.0
DEFINE_LEGACY_STEP(ToThirtyFourth160) {
    LegacyStep step(transaction, progress, "160.5.0", kRelease16);
    step.Send("alter table abmc_customer_refund_header rename is_refund_bool to is_refunded_bool",
              Skip(kAlreadyExists, kColumnNotFound));
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_5_0);
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_5_0);
    return step.Finish();
}

// 6.0
DEFINE_LEGACY_STEP(ToThirtyFifth160) {
    LegacyStep step(transaction, progress, "160.6.0", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_6_0);
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_6_0);
    return step.Finish();
}

// 7.0
DEFINE_LEGACY_STEP(ToThirtySixth160) {
    LegacyStep step(transaction, progress, "160.7.0", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("ClearUser", Sql::kClearUser_7_0);
    step.AlterProcedure("LoginProc", Sql::kLoginProc_7_0);
    step.AlterProcedure("RemoveOrphanLocks", Sql::kRemoveOrphanLocks_7_0);
    AlterDisconnectionHandler(step, Sql::kDisconnectionHandler_7_0);
    return step.Finish();
}

// 9.1
DEFINE_LEGACY_STEP(ToFortyFirst160) {
    LegacyStep step(transaction, progress, "160.9.1", kRelease16);
    step.LookUpOwner();
    step.AlterProcedure("LoginProc", Sql::kLoginProc_9_1);
    return step.Finish();
}

// 9.2
DEFINE_LEGACY_STEP(ToFortySecond160) {
    LegacyStep step(transaction, progress, "160.9.2", kRelease16WithRollback);
    step.LookUpOwner();
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_9_2);
    return step.Finish();
}

// 9.3
DEFINE_LEGACY_STEP(ToFortyThird160) {
    LegacyStep step(transaction, progress, "160.9.3", kRelease16WithRollback);
    step.LookUpOwner();
    step.AlterProcedure("LedgerfoldValidate", Sql::kLedgerfoldValidate_9_3);
    return step.Finish();
}

// 9.4
DEFINE_LEGACY_STEP(ToFortyFourth160) {
    LegacyStep step(transaction, progress, "160.9.4", kRelease16WithRollback);
    step.LookUpOwner();
    step.AlterProcedure("LedgerfoldValidate", Sql::kLedgerfoldValidate_9_4);
    return step.Finish();
}

// 9.6
DEFINE_LEGACY_STEP(ToFortySixth160) {
    LegacyStep step(transaction, progress, "160.9.6", kRelease16WithRollback);
    step.LookUpOwner();
    step.AlterProcedure("LedgerfoldValidate", Sql::kLedgerfoldValidate_9_6);
    return step.Finish();
}

// 9.7
DEFINE_LEGACY_STEP(ToFortySeventh160) {
    LegacyStep step(transaction, progress, "160.9.7", kRelease16WithRollback);
    step.LookUpOwner();
    CreateProcedure(step, "GetValidatedUserCount", Sql::kGetValidatedUserCount);
    return step.Finish();
}
