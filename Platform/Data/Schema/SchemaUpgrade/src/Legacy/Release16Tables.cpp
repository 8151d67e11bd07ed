// Release 16.0, versions 0.10 to 9.0: the steps that change tables and their rows.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"
#include "Legacy/Release16.h"

namespace {

constexpr const char* kDomainStateColumns = R"(
    user_id         integer not null,
    domain_name     varchar(32) not null,
    component_name  varchar(32) not null,
    abm_id          varchar(17) not null,
    db_created_tms  timestamp not null,
    db_modified_tms timestamp not null,
    company_id      integer not null,
    component_data  varchar(32767),
    primary key (user_id, domain_name, component_name))";

constexpr const char* kOnlineBankingColumns = R"(
    abm_id             varchar(17) not null,
    post_date          date,
    trans_date         date,
    amount_amt         numeric(20,5),
    npc_seq_num        smallint,
    transaction_type   smallint,
    check_num          varchar(33),
    payee              varchar(33),
    sic_code           smallint,
    tx_id              integer,
    statement_id       smallint,
    matched_state_type smallint,
    fitid              varchar(256),
    transaction_src    smallint,
    memo               varchar(301),
    db_modified_tms    timestamp not null,
    db_created_tms     timestamp not null,
    company_id         integer not null,
    primary key (abm_id))";

// The target carries the alias that FROM gives it: under another name the server would join a second instance of the
// table and give every header the values of one line.
constexpr const char* kCopyLiabilityPayees = R"(UPDATE es_liability_payment_header h
 SET transaction_name_type = l.transaction_name_type,
 other_id = l.other_id
 FROM es_liability_payment_header h,
 es_liability_payment_lineitem l
 WHERE l.is_source_bool=1
 AND
 h.transaction_id = l.transaction_id)";

} // namespace

// 0.10
DEFINE_LEGACY_STEP(ToTenth160) {
    LegacyStep step(transaction, progress, "160.0.10", kRelease16);
    step.Send("alter table es_liability_payment_header add other_id integer", Skip(kAlreadyExists));
    step.Send("alter table es_liability_payment_header add transaction_name_type smallint", Skip(kAlreadyExists));
    AddForeignKey(step, {"es_liability_payment_header", "fkey_other_id", "other_id", "abmc_other_user", "other_id"});
    step.LookUpOwner({.commits = false});
    step.CreateTable("abmc_domain_state ", kDomainStateColumns);
    step.Send("alter table abmc_customer_user add root_id integer", Skip(kAlreadyExists));
    return step.Finish();
}

// 0.11
DEFINE_LEGACY_STEP(ToEleventh160) {
    LegacyStep step(transaction, progress, "160.0.11", kRelease16);
    // Until now only the header of a revision has had these flags.
    for (const char* flag : {"is_audit_trail_data_bool", "is_closing_date_exception_bool"}) {
        const Util::TString ofHeader = Util::Concat("isnull((select h.", flag,
                                                    " from abmc_audit_header h"
                                                    " where h.transaction_id = abmc_audit_lineitem.transaction_id"
                                                    " and h.revision_num = abmc_audit_lineitem.revision_num), 0)");
        const Util::TString addition = Util::Concat("alter table abmc_audit_lineitem\n add ", flag, " bit not null");
        AddRequiredFlag(step, addition.c_str(), "abmc_audit_lineitem", flag, ofHeader.c_str());
    }
    return step.Finish();
}

// 0.12
DEFINE_LEGACY_STEP(ToTwelfth160) {
    LegacyStep step(transaction, progress, "160.0.12", kRelease16);
    step.LookUpOwner();
    if (HasTable(step, "abmc_online_banking_txn")) // its name since 0.15
        step.SkipGroup();
    else
        step.CreateTable("abmc_online_banking_record", kOnlineBankingColumns);
    return step.Finish();
}

// 0.13
DEFINE_LEGACY_STEP(ToThirteenth160) {
    LegacyStep step(transaction, progress, "160.0.13", kRelease16);
    step.Send("alter table abmc_ship_to add name varchar(21)", Skip(kAlreadyExists));
    return step.Finish();
}

// 0.14
DEFINE_LEGACY_STEP(ToFourteenth160) {
    LegacyStep step(transaction, progress, "160.0.14", kRelease16);
    step.Send("alter table abmc_audit_header add trans_num integer", Skip(kAlreadyExists));
    return step.Finish();
}

// 0.15
DEFINE_LEGACY_STEP(ToFifteenth160) {
    LegacyStep step(transaction, progress, "160.0.15",
                    {.spacing = Spacing::Blank, .commits = true, .advancesAtClose = false});
    step.Send("alter table abmc_online_banking_record rename abmc_online_banking_txn",
              Skip(kTableNotFound, kAlreadyExists));
    step.Send("alter table abmc_online_banking_txn rename tx_id to txn_id", Skip(kAlreadyExists, kColumnNotFound));
    step.Send("alter table abmc_online_banking_txn alter txn_id integer not null", kExact.WithNullCheck());
    step.Send("alter table abmc_online_banking_txn alter post_date DATE not null", kExact.WithNullCheck());
    step.Send("alter table abmc_online_banking_txn alter amount_amt numeric(20,5) not null", kExact.WithNullCheck());
    // Fails on a table with rows: nothing in the file tells which account they belong to.
    step.Send("alter table abmc_online_banking_txn add account_id integer not null", Skip(kAlreadyExists));
    step.Send("alter table abmc_online_banking_txn drop primary key", Skip(kNoPrimaryKey));
    step.Send("alter table abmc_online_banking_txn add primary key (txn_id)");
    step.LockAndSend("lock table abmc_online_banking_txn in exclusive mode",
                     "create index idx_abmc_online_banking_txn_account_id_post_date\n"
                     " on abmc_online_banking_txn (account_id, post_date)",
                     Skip(kIndexExists));
    return step.Finish();
}

// 0.18
DEFINE_LEGACY_STEP(ToEighteenth160) {
    LegacyStep step(transaction, progress, "160.0.18", kRelease16);
    step.Send("alter table abmc_contacts alter email varchar(1024)");
    step.Send("alter table abmc_contacts alter emailCC varchar(1024)");
    return step.Finish();
}

// 0.19
DEFINE_LEGACY_STEP(ToNineteenth160) {
    LegacyStep step(transaction, progress, "160.0.19", kRelease16);
    step.Send("drop table I_TIMEACT", Skip(kTableNotFound));
    return step.Finish();
}

// 0.20
DEFINE_LEGACY_STEP(ToTwentieth160) {
    LegacyStep step(transaction, progress, "160.0.20", kRelease16);
    step.Send("update abmc_customer_user set root_id = customer_id", Skip(kNoRow));
    step.Send("alter table abmc_customer_user alter root_id integer not null", kExact.WithNullCheck());
    return step.Finish();
}

// 1.1
DEFINE_LEGACY_STEP(ToTwentySecond160) {
    LegacyStep step(transaction, progress, "160.1.1", kRelease16);
    step.Send("alter table es_paycheck_header add email varchar(1024)", Skip(kAlreadyExists));
    AddUnlessRenamed(step, "es_paycheck_header", "emailDate", "date", "email_date");
    return step.Finish();
}

// 1.3
DEFINE_LEGACY_STEP(ToTwentyFourth160) {
    LegacyStep step(transaction, progress, "160.1.3", kRelease16);
    step.Send("alter table es_paycheck_header rename emailDate to email_date", Skip(kAlreadyExists, kColumnNotFound));
    return step.Finish();
}

// 2.0
DEFINE_LEGACY_STEP(ToThirtieth160) {
    LegacyStep step(transaction, progress, "160.2.0", kRelease16);
    step.Send("alter table abmc_audit_header alter doc_num varchar(26)", kExact.WithNullCheck());
    return step.Finish();
}

// 3.0
DEFINE_LEGACY_STEP(ToThirtyFirst160) {
    LegacyStep step(transaction, progress, "160.3.0", kRelease16);
    step.Send(kCopyLiabilityPayees, Skip(kNoRow).WithNullCheck());
    return step.Finish();
}

// 3.1
DEFINE_LEGACY_STEP(ToThirtySecond160) {
    LegacyStep step(transaction, progress, "160.3.1", kRelease16);
    step.Send("alter table abmc_audit_header\n drop foreign key fk_transaction_id_revision_num_target_id",
              Skip(kColumnNotFound, kForeignKeyNotFound));
    return step.Finish();
}

// 8.1
DEFINE_LEGACY_STEP(ToThirtyEighth160) {
    LegacyStep step(transaction, progress, "160.8.1", kRelease16WithRollback);
    step.SendPair("alter table abmc_time_activity add is_imported_not_accepted_bool bit null default 0",
                  Skip(kAlreadyExists),
                  "alter table abmc_time_activity alter is_imported_not_accepted_bool bit not null default 0", kExact,
                  PairLog::Once, Tightening("abmc_time_activity", "is_imported_not_accepted_bool"));
    return step.Finish();
}

// 8.2
DEFINE_LEGACY_STEP(ToThirtyNinth160) {
    LegacyStep step(transaction, progress, "160.8.2", kRelease16WithRollback);
    step.Send("alter table es_paycheck_lineitem add oxw_state_type smallint default 0", Skip(kAlreadyExists));
    step.Send("alter table es_paycheck_lineitem add attributes_id integer", Skip(kAlreadyExists));
    return step.Finish();
}

// 9.0: only raises the version.
DEFINE_LEGACY_STEP(ToFortieth160) {
    LegacyStep step(transaction, progress, "160.9.0", kRelease16WithRollback);
    if (step.BeginGroup())
        step.Session().LogCompleted();
    return step.Finish();
}
