// Release 17.0: pay schedules, payment templates, pay history, enrollment and tax forms.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"

namespace {

constexpr Frame kCommitting{.commits = true};

constexpr const char* kPayScheduleColumns = R"(
    pay_schedule_id       integer not null,
    name                  varchar(32) not null,
    frequency_type        smallint,
    next_logical_pay_date date,
    pay_period_end_date   date,
    day1                  smallint,
    day2                  smallint,
    is_active_bool        bit not null,
    pay_schedule_abm_id   varchar(17) not null,
    db_created_tms        timestamp not null,
    db_modified_tms       timestamp not null,
    company_id            integer,
    primary key (pay_schedule_id))";

constexpr const char* kPaymentTemplateColumns = R"(
    payment_template_id       integer not null,
    rules_payment_template_id varchar(32) not null,
    rules_frequency_id        varchar(32),
    rules_submit_method_id    varchar(32),
    name                      varchar(32),
    vendor_id                 integer,
    agency_account_number     varchar(17),
    payment_template_type     smallint,
    user_frequency_type       smallint,
    user_schedule_num         integer,
    user_schedule_date        date,
    payment_template_abm_id   varchar(17) not null,
    db_created_tms            timestamp not null,
    db_modified_tms           timestamp not null,
    company_id                integer,
    primary key (payment_template_id))";

constexpr const char* kPayHistoryColumns = R"(
    pay_history_id          integer not null,
    payroll_history_type_id smallint,
    confirmation_code       varchar(17),
    status                  varchar(17),
    status_message          varchar(255),
    server_timestamp        timestamp,
    submit_method           varchar(32),
    zv_record_number_id     smallint,
    rules_ident             varchar(32),
    pay_history_abm_id      varchar(17) not null,
    db_created_tms          timestamp not null,
    db_modified_tms         timestamp not null,
    company_id              integer,
    primary key (pay_history_id))";

constexpr const char* kEnrollmentColumns = R"(
    enrollment_id               integer not null,
    enrollment_group_ident      varchar(41),
    credential_text_description varchar(41),
    username                    varchar(41),
    PIN                         varchar(41),
    password                    varchar(41),
    submitter_ident             varchar(41),
    credential_1                varchar(41),
    credential_2                varchar(41),
    enrollment_status           varchar(41),
    bank_account_id             integer,
    enrollment_abm_id           varchar(17) not null,
    db_created_tms              timestamp not null,
    db_modified_tms             timestamp not null,
    company_id                  integer,
    primary key (enrollment_id))";

constexpr const char* kFormColumns = R"(
    form_id           integer NOT NULL DEFAULT AUTOINCREMENT,
    form_template_id  integer NOT NULL,
    is_submitted_bool bit NOT NULL,
    period_begin_date date,
    period_end_date   date,
    submit_method     varchar(32),
    description       varchar(256),
    tax_file_name     varchar(512),
    pdf_file_name     varchar(512),
    bitfields         integer NOT NULL DEFAULT 0,
    other             varchar(1024),
    abm_id            varchar(17) NOT NULL,
    db_modified_tms   timestamp NOT NULL,
    db_created_tms    timestamp NOT NULL,
    company_id        integer NOT NULL,
    PRIMARY KEY (form_id))";

constexpr const char* kFormTemplateColumns = R"(
    form_template_id       integer NOT NULL DEFAULT AUTOINCREMENT,
    start_effective_date   date,
    end_effective_date     date,
    form_template_rules_id varchar(32) NOT NULL,
    submit_method_rules_id varchar(32),
    frequency_rulesid      varchar(32),
    bitfields              integer NOT NULL DEFAULT 0,
    other                  varchar(1024),
    abm_id                 varchar(17) NOT NULL,
    db_modified_tms        timestamp NOT NULL,
    db_created_tms         timestamp NOT NULL,
    company_id             integer NOT NULL,
    PRIMARY KEY (form_template_id))";

constexpr const char* kFormTemplateGroupColumns = R"(
    form_template_group_id       integer NOT NULL DEFAULT AUTOINCREMENT,
    form_template_id             integer,
    start_effective_date         date,
    end_effective_date           date,
    form_template_group_rules_id varchar(32) NOT NULL,
    bitfields                    integer NOT NULL DEFAULT 0,
    other                        varchar(1024),
    abm_id                       varchar(17) NOT NULL,
    db_modified_tms              timestamp NOT NULL,
    db_created_tms               timestamp NOT NULL,
    company_id                   integer NOT NULL,
    PRIMARY KEY (form_template_group_id))";

void AddSpareColumns(LegacyStep& step, const char* table) {
    AddColumnByHelper(step, table, "bitfields integer NOT NULL DEFAULT 0");
    AddColumnByHelper(step, table, "other varchar(1024)");
}

} // namespace

// 10.12
DEFINE_LEGACY_STEP(ToThirteenth170) {
    LegacyStep step(transaction, progress, "170.0.13", kCommitting);
    step.LookUpOwner();
    step.CreateTable("es_pay_schedule", kPayScheduleColumns);
    AddColumns(step, "es_employee_payroll", {"pay_schedule_id"}, "integer NULL");
    AddColumns(step, "es_paycheck_header", {"pay_schedule_id"}, "integer NULL");
    return step.Finish();
}

// 10.13
DEFINE_LEGACY_STEP(ToFourteenth170) {
    LegacyStep step(transaction, progress, "170.0.14", kCommitting);
    step.LookUpOwner();
    step.CreateTable("es_payment_template", kPaymentTemplateColumns);
    AddColumns(step, "es_payroll_item", {"payment_template_id"}, "integer NULL");
    AddColumns(step, "es_liability_payment_header", {"payment_template_id"}, "integer NULL");
    AddColumns(step, "es_liability_payment_header", {"efp_payment_status", "efp_payment_reason_code"},
               "varchar(32) NULL");
    step.SendPair("alter table es_liability_payment_header add is_efe_payment_bool bit NULL default 0",
                  Skip(kAlreadyExists),
                  "alter table es_liability_payment_header alter is_efe_payment_bool bit not null default 0", kExact,
                  PairLog::WithFollowUp, Tightening("es_liability_payment_header", "is_efe_payment_bool"));
    AddColumns(step, "es_liability_payment_header", {"accrual_period_begin_date", "settlement_date"}, "date NULL");
    return step.Finish();
}

// 10.15
DEFINE_LEGACY_STEP(ToSixteenth170) {
    LegacyStep step(transaction, progress, "170.0.16", kCommitting);
    for (const char* table : {"es_pay_schedule", "es_payment_template"}) {
        for (const char* flag : {"is_hidden_bool", "is_deleted_bool", "is_delete_pending_bool"})
            AddAndTightenLoggingEach(step, table, flag, "bit");
    }
    return step.Finish();
}

// 10.17
DEFINE_LEGACY_STEP(ToEighteenth170) {
    LegacyStep step(transaction, progress, "170.0.18", kCommitting);
    step.LookUpOwner();
    step.CreateTable("es_pay_history", kPayHistoryColumns);
    step.CreateTable("es_enrollment", kEnrollmentColumns);
    AddForeignKey(step, {"es_enrollment", "fkey_customer_id", "bank_account_id", "abmc_account_user", "account_id"});
    return step.Finish();
}

// 10.19
DEFINE_LEGACY_STEP(ToTwentieth170) {
    LegacyStep step(transaction, progress, "170.0.20", kCommitting);
    step.Send("alter table es_payment_template alter rules_payment_template_id NULL", Skip(kTableNotFound));
    return step.Finish();
}

// 18.1: the three dropped columns belong to the accounts (17.3), and most files never had them here.
DEFINE_LEGACY_STEP(To40_170) {
    LegacyStep step(transaction, progress, "170.8.2", {.spacing = Spacing::Blank});
    AddColumnByHelper(step, "es_payment_template", "modtimestamp_tms integer");
    AddColumnByHelper(step, "es_payment_template", "timestamp_tms integer");
    for (const char* column : {"save_all_matched_bool", "save_all_valid_new_bool", "bank_statement_date"})
        step.ExecuteWithSkip(Util::Concat("alter table abmc_ar_credit_card_payment drop ", column, ";"),
                             kColumnNotFound);
    return step.Finish();
}

// 18.3: liability payments of view type 30 become ordinary ones.
DEFINE_LEGACY_STEP(To42_170) {
    const auto convert = [](const char* table, const char* resets) {
        return Util::Concat("update ", table,
                            " set transaction_view_type = 21, doc_num = 'X-Pay', doc_num_numericpart = NULL, ", resets,
                            " where transaction_view_type = 30;");
    };

    LegacyStep step(transaction, progress, "170.8.4", kCommitting);
    step.Send(convert("es_liability_payment_lineitem", "efp_is_penalty_bool = 0, efp_is_interest_bool = 0"),
              Skip(kNoRow), kFollowUpSuffix);
    step.Send(convert("es_liability_payment_header",
                      "efp_server_id = NULL, efp_state_tax_form_link = NULL, efp_ever_failed_bool = 0, "
                      "efp_amount_override_bool = 0, efp_tax_type_override_bool = 0, efp_duplicate_override_bool = 0"),
              Skip(kNoRow), kFollowUpSuffix);
    return step.Finish();
}

// 18.7
DEFINE_LEGACY_STEP(To46_170) {
    LegacyStep step(transaction, progress, "170.8.8");
    step.Send("ALTER TABLE es_pay_history alter zv_record_number_id INTEGER");
    return step.Finish();
}

// 19.0
DEFINE_LEGACY_STEP(To47_170) {
    LegacyStep step(transaction, progress, "170.9.1");
    step.Send("alter table abmc_grouped_items\n delete foreign key fkey_site_id",
              Skip(kColumnNotFound, kForeignKeyNotFound));
    step.ExecuteWithSkip("alter table abmc_grouped_items drop site_id;", kColumnNotFound);
    step.ExecuteWithSkip("alter table es_pay_history alter pay_history_id DEFAULT AUTOINCREMENT;", kColumnNotFound);
    step.ExecuteWithSkip("alter table es_pay_schedule add timestamp_tms INTEGER, add modtimestamp_tms INTEGER;",
                         kAlreadyExists);
    return step.Finish();
}

// 23.1
DEFINE_LEGACY_STEP(To58_170) {
    LegacyStep step(transaction, progress, "170.13.2");
    AddSpareColumns(step, "es_enrollment");
    AddSpareColumns(step, "es_pay_history");
    AddColumnByHelper(step, "es_payment_template", "start_effective_date date");
    AddColumnByHelper(step, "es_payment_template", "end_effective_date date");
    AddSpareColumns(step, "es_payment_template");
    return step.Finish();
}

// 23.2
DEFINE_LEGACY_STEP(To59_170) {
    LegacyStep step(transaction, progress, "170.13.3");
    step.GetSchemaOwner();
    step.CreateTableByHelper("es_form", kFormColumns);
    step.CreateTableByHelper("es_form_template", kFormTemplateColumns);
    step.CreateTableByHelper("es_form_template_group", kFormTemplateGroupColumns);
    AddForeignKeyByHelper(
        step, {"es_form", "fkey_form_template_id", "form_template_id", "es_form_template", "form_template_id"});
    return step.Finish();
}

// 25.0
DEFINE_LEGACY_STEP(To62_170) {
    return LegacyStep(transaction, progress, "170.15.1").FinishEmpty();
}

// 25.1
DEFINE_LEGACY_STEP(To63_170) {
    LegacyStep step(transaction, progress, "170.15.2");
    step.ExecuteWithSkip("alter table es_form delete is_submitted_bool;", kColumnNotFound);
    AddColumnByHelper(step, "es_form", "period_due_date date");
    AddColumnByHelper(step, "es_form", "efp_filing_status varchar(32)");
    AddColumnByHelper(step, "es_form", "confirmation_code varchar(17)");
    RenameColumnByHelper(step, "es_form", "abm_id", "form_abm_id");
    RenameColumnByHelper(step, "es_form_template_group", "abm_id", "form_template_group_abm_id");
    // A file has one of these two names.
    RenameColumnByHelper(step, "es_form_template", "abm_id", "form_template_abm_id");
    RenameColumnByHelper(step, "es_form_template", "abm_id_", "form_template_abm_id");
    return step.Finish();
}

// 25.2
DEFINE_LEGACY_STEP(To64_170) {
    LegacyStep step(transaction, progress, "170.15.3");
    RenameColumnByHelper(step, "es_form_template", "frequency_rulesid", "frequency_rules_id");
    return step.Finish();
}

// 25.3
DEFINE_LEGACY_STEP(To65_170) {
    LegacyStep step(transaction, progress, "170.15.4");
    AddColumnByHelper(step, "es_form", "efp_server_id integer");
    return step.Finish();
}
