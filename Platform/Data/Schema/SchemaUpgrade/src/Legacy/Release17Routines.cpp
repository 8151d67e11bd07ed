// Releases 17.0 and 18.0, versions 21.1 to 27.0: the challenge phrase, and the login, metadata, validation and
// record-number procedures.
#include "Legacy/Alterations.h"
#include "Sql/Routines.h"

namespace {

constexpr const char* kChallengePhraseColumns = R"(
    challenge_phrase_id     integer NOT NULL DEFAULT AUTOINCREMENT,
    challenge_text          varchar(257) NOT NULL,
    is_selected_bool        bit DEFAULT 0,
    challenge_phrase_abm_id varchar(17) NOT NULL,
    db_created_tms          timestamp NOT NULL,
    db_modified_tms         timestamp NOT NULL,
    company_id              integer,
    primary key (challenge_phrase_id))";

} // namespace

// 21.1
DEFINE_LEGACY_STEP(To51_170) {
    LegacyStep step(transaction, progress, "170.11.2");
    step.GetSchemaOwner();
    step.CreateTableByHelper("abmc_challenge_phrase", kChallengePhraseColumns);
    step.ExecuteWithSkip("ALTER TABLE abmc_tsafe ADD (challenge_text VARCHAR(257));", kAlreadyExists);
    return step.Finish();
}

// 21.2
DEFINE_LEGACY_STEP(To52_170) {
    LegacyStep step(transaction, progress, "170.11.3", {.spacing = Spacing::Blank, .commits = true, .rollsBack = true});
    step.LookUpOwner();
    step.AlterProcedure("GetFileMetaData", Sql::kGetFileMetaData_21_2);
    return step.Finish();
}

// 22.0
DEFINE_LEGACY_STEP(To53_170) {
    return LegacyStep(transaction, progress, "170.12.1", {.logsStart = false}).FinishEmpty();
}

// 22.1
DEFINE_LEGACY_STEP(To54_170) {
    LegacyStep step(transaction, progress, "170.12.2");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("LoginProc", Sql::kLoginProc_22_1, FirstMade::Before);
    step.CreateOrReplaceProcedure("LoginProcConNameParserVersion1", Sql::kLoginProcConNameParserVersion1,
                                  FirstMade::Here);
    step.CreateOrReplaceProcedure("LoginProcConNameParserVersion2", Sql::kLoginProcConNameParserVersion2,
                                  FirstMade::Here);
    return step.Finish();
}

// 22.3
DEFINE_LEGACY_STEP(To56_170) {
    LegacyStep step(transaction, progress, "170.12.4");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("LoginProc", Sql::kLoginProc_22_3, FirstMade::Before);
    return step.Finish();
}

// 24.0
DEFINE_LEGACY_STEP(To61_170) {
    LegacyStep step(transaction, progress, "170.14.1", {.commits = true});
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_21_2, FirstMade::Before);
    step.Send("alter table abmc_credit_cardcharge_header\n delete foreign key FK_ABMC_CRE_FKEY_TAX__ABMC_SAL",
              Skip(kColumnNotFound, kForeignKeyNotFound));
    step.Send("alter table es_enrollment\n delete foreign key fkey_customer_id",
              Skip(kColumnNotFound, kForeignKeyNotFound));
    AddForeignKeyByHelper(step, {"abmc_credit_cardcharge_header", "FK_ABMC_CRE_FKEY_SALE_ABMC_SAL", "tax_code_id",
                                 "abmc_sales_tax_code", "sales_tax_code_id"});
    AddForeignKeyByHelper(step,
                          {"es_enrollment", "fkey_account_id", "bank_account_id", "abmc_account_user", "account_id"});
    step.ExecuteWithSkip("ALTER TABLE abmc_site alter contact varchar(42);", kAlreadyExists);
    step.ExecuteWithSkip("ALTER TABLE es_payment_template alter agency_account_number varchar(21);", kAlreadyExists);
    return step.Finish();
}

// 25.5
DEFINE_LEGACY_STEP(To67_170) {
    LegacyStep step(transaction, progress, "170.15.6");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("LedgerfoldValidate", Sql::kLedgerfoldValidate_25_5, FirstMade::Before);
    return step.Finish();
}

// 25.6
DEFINE_LEGACY_STEP(To68_170) {
    LegacyStep step(transaction, progress, "170.15.7");
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GetNextInventoryRecNum", Sql::kGetNextInventoryRecNum, FirstMade::Here);
    step.CreateOrReplaceProcedure("GetNextRecNum", Sql::kGetNextRecNum, FirstMade::Here);
    step.CreateOrReplaceProcedure("GetNextRecNumImpl", Sql::kGetNextRecNumImpl, FirstMade::Here);
    return step.Finish();
}

// 26.9
DEFINE_LEGACY_STEP(To10_180) {
    LegacyStep step(transaction, progress, "180.0.10", {.commits = true});
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_26_9, FirstMade::Before);
    return step.Finish();
}

// 27.0
DEFINE_LEGACY_STEP(To14_180) {
    LegacyStep step(transaction, progress, "180.1.1", {.commits = true});
    step.ExecuteWithSkip("ALTER TABLE abmc_tsafe ALTER admin_key varchar(1024);", kAlreadyExists);
    step.GetSchemaOwner();
    step.CreateOrReplaceProcedure("GetFileMetaData", Sql::kGetFileMetaData_27_0, FirstMade::Before);
    return step.Finish();
}
