// Release 19.0: the accountant's review of balances and lists, and the task list that goes with it.
#include "Legacy/Alterations.h"
#include "Legacy/ExistingRows.h"

namespace {

constexpr const char* kEndingBalanceColumns = R"(
    account_id                    integer not null,
    review_ending_date            date not null,
    cash_basis_amt                numeric(20,5),
    accrual_basis_amt             numeric(20,5),
    db_created_tms                timestamp not null,
    db_modified_tms               timestamp not null,
    account_ending_balance_abm_id varchar(17) not null,
    company_id                    integer not null,
    primary key (account_id, review_ending_date))";

constexpr const char* kTaskColumns = R"(
    pff_task_id     integer not null default autoincrement,
    db_created_tms  timestamp not null,
    db_modified_tms timestamp not null,
    pff_task_name   varchar(255) not null,
    pff_category_id integer not null,
    completion_date date,
    zv_command      varchar(255),
    pff_user_name   varchar(128),
    hide_bool       bit not null,
    status          integer not null,
    notes           varchar(4096),
    company_id      integer not null,
    pff_task_abm_id varchar(17) not null,
    primary key (pff_task_id),
    unique (pff_task_name))";

constexpr const char* kTaskCategoryColumns = R"(
    pff_category_id     integer not null default autoincrement,
    db_created_tms      timestamp not null,
    db_modified_tms     timestamp not null,
    pff_category_name   varchar(255) not null,
    position_id         integer not null,
    expand_bool         bit not null,
    hide_bool           bit not null,
    company_id          integer,
    pff_category_abm_id varchar(17),
    primary key (pff_category_id),
    unique (pff_category_name))";

constexpr const char* kListReviewColumns = R"(
    list_review_id           integer not null,
    edlist_id                integer not null,
    edlist_type              smallint not null,
    element_name             varchar(64) null,
    element_type             smallint null,
    accountant_reviewed_type smallint not null default 1,
    action_performed_type    smallint not null,
    name                     varchar(64) not null,
    timestamp_tms            integer null,
    modtimestamp_tms         integer null,
    parent_id                integer null,
    is_active                smallint null,
    db_created_tms           timestamp not null,
    db_modified_tms          timestamp not null,
    company_id               integer not null,
    list_review_abm_id       varchar(17) not null,
    is_hidden_bool           bit not null default 0,
    is_deleted_bool          bit not null default 0,
    is_deleted_pending_bool  bit not null default 0,
    is_new                   smallint null,
    account_type             smallint null,
    account_num              varchar(8) null,
    tax_line_id_num          integer null,
    item_type                smallint null,
    cogs_account_id          integer null,
    income_account_id        integer null,
    expense_account_id       integer null,
    asset_account_id         integer null,
    sales_tax_code_id        integer null,
    unit_set_id              integer null,
    sales_price_pct          numeric(20,5) null,
    purchase_date            date null,
    purchase_cost            numeric(20,5) null,
    sale_date                date null,
    gross_sale_amt           numeric(20,5) null,
    sales_expense_amt        numeric(20,5) null,
    payroll_item_type        smallint null,
    agency_id                integer null,
    liability_account_id     integer null,
    liability_account_id2    integer null,
    default_rate_pct         numeric(20,5) null,
    limit_amt                numeric(20,5) null,
    tax_tracking_type        smallint null,
    payment_schedule         smallint null,
    deposit_frequency        integer null,
    sales_tax_item_id        integer null,
    is_1099_vendor           smallint null,
    vendor_prefill_Act1      integer null,
    vendor_prefill_Act2      integer null,
    vendor_prefill_Act3      integer null,
    is_taxable               smallint null,
    sales_tax_code           varchar(4) null,
    new_code_rate            numeric(20,5) null,
    new_code_start_date      date null,
    modification_factor      numeric(20,5) null,
    merged_to_name           varchar(64) null,
    merged_to_type           smallint null,
    merged_to_id             integer null,
    notes                    varchar(4096) null,
    primary key (list_review_id))";

} // namespace

// 30.0
DEFINE_LEGACY_STEP(To1_190) {
    return LegacyStep(transaction, progress, "190.0.1").FinishEmpty();
}

// 30.2
DEFINE_LEGACY_STEP(To2_190_MorvelF) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelF");
    step.GetSchemaOwner();
    step.CreateTableByHelper("abmc_account_ending_balance", kEndingBalanceColumns);
    return step.Finish();
}

// 30.3
DEFINE_LEGACY_STEP(To3_190_MorvelF) {
    LegacyStep step(transaction, progress, "190.0.3.MorvelF");
    step.GetSchemaOwner();
    step.NextLabel(1);
    step.CreateTableByHelper("abmc_pff_task", kTaskColumns);
    step.CreateTableByHelper("abmc_pff_category", kTaskCategoryColumns);
    AddForeignKeyByHelper(
        step, {"abmc_pff_task", "fkey_pff_category_id", "pff_category_id", "abmc_pff_category", "pff_category_id"});
    return step.Finish();
}

// 30.4
DEFINE_LEGACY_STEP(To4_190_MorvelF) {
    LegacyStep step(transaction, progress, "190.0.4.MorvelF");
    step.GetSchemaOwner();
    step.CreateTableByHelper("abmc_list_review", kListReviewColumns);
    return step.Finish();
}

// 34.1: a balance stored without a start date counts as reviewed for its last day alone.
DEFINE_LEGACY_STEP(To5_190_MorvelF) {
    LegacyStep step(transaction, progress, "190.0.5.MorvelF");
    if (HasRows(step, "abmc_account_ending_balance"))
        AddAndFill(step, "abmc_account_ending_balance", "review_start_date", "date", "review_ending_date");
    else
        AddColumnByHelper(step, "abmc_account_ending_balance", "review_start_date date not null");
    step.ExecuteWithSkip("alter table abmc_account_ending_balance delete primary key;", kNoPrimaryKey);
    step.ExecuteWithSkip(
        "alter table abmc_account_ending_balance add primary key (account_id, review_ending_date, review_start_date);",
        kPrimaryKeyExists);
    return step.Finish();
}
