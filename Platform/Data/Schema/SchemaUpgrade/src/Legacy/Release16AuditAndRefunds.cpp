// Release 16.0, versions 0.1 to 0.3: the audit trail, customer refunds and the first mandatory columns.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"
#include "Legacy/Release16.h"

namespace {

constexpr const char* kAuditHeaderColumns = R"(
    transaction_id                 integer not null,
    revision_num                   integer not null default AUTOINCREMENT,
    created_timestamp_tms          integer,
    modtimestamp_tms               integer,
    transaction_date               date,
    doc_num                        varchar(21),
    fob                            varchar(14),
    terms_id                       integer,
    terms_name                     varchar(250),
    sales_rep_id                   integer,
    sales_rep_name                 varchar(250),
    ship_via_id                    integer,
    ship_via_name                  varchar(250),
    target_id                      integer not null,
    num_item_targets               integer,
    ship_date                      date,
    mod_user_id                    integer,
    mod_user_name                  varchar(128),
    is_audit_trail_data_bool       bit not null,
    is_closing_date_exception_bool bit not null,
    is_deletion_bool               bit not null,
    delete_tms                     integer,
    delete_user_id                 integer,
    delete_user_name               varchar(128),
    abm_id                         varchar(17) not null,
    db_modified_tms                timestamp not null,
    db_created_tms                 timestamp not null,
    company_id                     integer not null,
    primary key (transaction_id, revision_num))";

// What follows the four key columns in both forms of the audit lines.
constexpr const char* kAuditLineDetailColumns = R"(
    account_id            integer,
    account_name          varchar(250),
    class_id              integer,
    class_name            varchar(250),
    doc_num               varchar(21),
    customer_id           integer,
    vendor_id             integer,
    employee_id           integer,
    other_id              integer,
    primary_name_type     smallint,
    primary_name          varchar(250),
    amount_amt            numeric(20,5),
    amount_qnty           numeric(20,5),
    quantity_amt          numeric(20,5),
    quantity_qnty         numeric(20,5),
    unit_price_amt        numeric(20,5),
    unit_price_qnty       numeric(20,5),
    unit_price_pct        numeric(20,5),
    item_id               integer,
    item_name             varchar(250),
    payment_method_id     integer,
    payment_method_name   varchar(250),
    due_date              date,
    is_source_bool        bit not null,
    is_discount_bool      bit not null,
    cleared_type          smallint,
    is_no_post_bool       bit not null,
    is_split_bool         bit not null,
    is_to_be_printed_bool bit not null,
    sibling_account_id    integer,
    sibling_account_name  varchar(250),
    sibling_customer_id   integer,
    sibling_vendor_id     integer,
    sibling_employee_id   integer,
    sibling_other_id      integer,
    sibling_name_type     smallint,
    sibling_name          varchar(250),
    transaction_view_type smallint,
    billed_date           date,
    mod_user_id           integer,
    mod_user_name         varchar(128),
    abm_id                varchar(17) not null,
    db_modified_tms       timestamp not null,
    db_created_tms        timestamp not null,
    memo                  varchar(4096),
    company_id            integer not null,)";

constexpr const char* kRefundHeaderColumns = R"(
    transaction_id                integer not null,
    target_id                     integer not null,
    transaction_date              date,
    customer_id                   integer,
    abm_id                        varchar(17) not null,
    payment_method_id             integer,
    write_count                   integer,
    timestamp_tms                 integer,
    modtimestamp_tms              integer,
    trans_num                     integer,
    doc_num                       varchar(21),
    doc_num_numericpart           varchar(21),
    last_edit_by                  integer,
    is_no_post_bool               bit not null,
    is_memorized_transaction_bool bit not null,
    is_split_bool                 bit not null,
    cleared_type                  smallint,
    is_arap_bool                  bit not null,
    is_deposited_bool             bit not null,
    is_always_track_bool          bit not null,
    is_refund_bool                bit not null,
    is_paid_bool                  bit not null,
    db_created_tms                timestamp not null,
    db_modified_tms               timestamp not null,
    memo                          varchar(4096),
    company_id                    integer not null,
    primary key (transaction_id))";

constexpr const char* kRefundLineColumns = R"(
    target_id                     integer not null,
    transaction_id                integer not null,
    transaction_date              date,
    transaction_view_type         smallint,
    customer_id                   integer,
    vendor_id                     integer,
    transaction_name_type         smallint,
    lineitem_name_type            smallint,
    reimbursed_type               smallint,
    next_target_id                integer,
    attributes_id                 integer,
    sibling_account_id            integer,
    payment_method_id             integer not null,
    latest_link_date              date,
    write_count                   integer,
    timestamp_tms                 integer,
    modtimestamp_tms              integer,
    last_edit_by                  integer,
    is_source_bool                bit not null,
    is_no_post_bool               bit not null,
    is_memorized_transaction_bool bit not null,
    is_split_bool                 bit not null,
    cleared_type                  smallint,
    is_arap_bool                  bit not null,
    is_deposited_bool             bit not null,
    is_paid_bool                  bit not null,
    account_id                    integer,
    open_balance_amt              numeric(20,5),
    amount_amt                    numeric(20,5),
    reconcile_date                date,
    doc_num                       varchar(21),
    doc_num_numericpart           varchar(21),
    abm_id                        varchar(17) not null,
    db_created_tms                timestamp not null,
    db_modified_tms               timestamp not null,
    memo                          varchar(4096),
    company_id                    integer not null,
    primary key (target_id))";

// The audit lines have this name while they are rebuilt.
constexpr const char* kOldAuditLines = "old_abmc_audit_lineitem";

// A key whose columns have the same names in both tables.
void AddKey(LegacyStep& step, const char* table, const char* name, const char* columns, const char* parent) {
    AddForeignKey(step, {table, name, columns, parent, columns});
}

void AddAuditKeys(LegacyStep& step) {
    AddKey(step, "abmc_audit_header", "fk_transaction_id_revision_num_target_id",
           "transaction_id, revision_num, target_id", "abmc_audit_lineitem");
    AddKey(step, "abmc_audit_lineitem", "fk_transaction_id_revision_num", "transaction_id, revision_num",
           "abmc_audit_header");
}

void AddRefundKeys(LegacyStep& step) {
    constexpr const char* kHeader = "abmc_customer_refund_header";
    constexpr const char* kLines = "abmc_customer_refund_lineitem";
    AddKey(step, kHeader, "fkey_customer_id", "customer_id", "abmc_customer_user");
    AddKey(step, kHeader, "fkey_payment_method_id", "payment_method_id", "abmc_payment_method");
    AddKey(step, kHeader, "fkey_target_id", "target_id", kLines);
    AddKey(step, kLines, "fkey_customer_id", "customer_id", "abmc_customer_user");
    AddKey(step, kLines, "fkey_payment_method_id", "payment_method_id", "abmc_payment_method");
    AddKey(step, kLines, "fkey_transaction_id", "transaction_id", kHeader);
    AddKey(step, kLines, "fkey_vendor_id", "vendor_id", "abmc_vendor_user");
}

// Only some files have refund tables yet, and theirs are of an older layout.
void ConvertRefundTables(LegacyStep& step) {
    step.Send("alter table abmc_customer_refund_header alter customer_id NULL", Skip(kTableNotFound));
    step.Send("alter table abmc_customer_refund_header alter payment_method_id NULL", Skip(kTableNotFound));
    step.SendPair("update abmc_customer_refund_header set company_id=0", Skip(kTableNotFound).OrWarning(),
                  "alter table abmc_customer_refund_header alter company_id INTEGER NOT NULL", kExact,
                  PairLog::WithFollowUp);
    // In the table that an earlier attempt has created, these two stay optional.
    if (HasColumn(step, "abmc_customer_refund_lineitem", "reconcile_date")) {
        SkipGroups(step, 2);
    } else {
        step.Send("alter table abmc_customer_refund_lineitem alter customer_id INTEGER NOT NULL",
                  Skip(kTableNotFound).WithNullCheck());
        step.Send("alter table abmc_customer_refund_lineitem alter vendor_id INTEGER NOT NULL",
                  Skip(kTableNotFound).WithNullCheck());
    }
    step.Send("alter table abmc_customer_refund_lineitem rename is_uses_billed_date_bool to is_paid_bool",
              Skip(kTableNotFound, kAlreadyExists, kColumnNotFound));
    step.Send("alter table abmc_customer_refund_lineitem drop is_refund_bool", Skip(kTableNotFound, kColumnNotFound));
    step.Send("alter table abmc_customer_refund_lineitem add account_id integer", Skip(kTableNotFound, kAlreadyExists));
    step.Send("alter table abmc_customer_refund_lineitem add open_balance_amt numeric(20,5)",
              Skip(kTableNotFound, kAlreadyExists));
    step.Send("alter table abmc_customer_refund_lineitem add reconcile_date date",
              Skip(kTableNotFound, kAlreadyExists));
    step.SendPair("update abmc_customer_refund_lineitem set company_id=0", Skip(kTableNotFound).OrWarning(),
                  "alter table abmc_customer_refund_lineitem alter company_id INTEGER NOT NULL", kExact,
                  PairLog::WithFollowUp);
}

void AlterItemAndPayrollTables(LegacyStep& step) {
    step.Send("alter table abmc_item_history alter db_modified_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_item_history alter db_created_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_item_internal alter db_modified_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_item_internal alter db_created_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_item_user alter db_modified_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_item_user alter db_created_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_item_user add manufacturer_part_num varchar(32)", Skip(kAlreadyExists));
    step.Send("alter table abmc_price_level alter db_modified_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_price_level alter db_created_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table abmc_price_level add round_offset_amt numeric(20,5)", Skip(kAlreadyExists));
    step.Send("alter table abmc_price_level add round_to_amount_amt numeric(20,5)", Skip(kAlreadyExists));
    step.Send("alter table abmc_price_level add rounding_method_type smallint", Skip(kAlreadyExists));
    step.SendPair("update abmc_price_level set company_id=0", kExact.OrWarning(),
                  "alter table abmc_price_level alter company_id INTEGER NOT NULL", kExact, PairLog::WithFollowUp);
    step.Send("alter table abmc_purchase_order_lineitem add manufacturer_part_num varchar(32)", Skip(kAlreadyExists));
    step.Send("alter table es_employee_payroll_item alter db_modified_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table es_employee_payroll_item alter db_created_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.SendPair("update es_employee_payroll_item set company_id=0", kExact.OrWarning(),
                  "alter table es_employee_payroll_item alter company_id INTEGER NOT NULL", kExact,
                  PairLog::WithFollowUp);
    step.Send("alter table es_payroll_item alter db_modified_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.Send("alter table es_payroll_item alter db_created_tms TIMESTAMP NOT NULL", kExact.WithNullCheck());
    step.SendPair("update es_payroll_item set company_id=0", kExact.OrWarning(),
                  "alter table es_payroll_item alter company_id INTEGER NOT NULL", kExact, PairLog::WithFollowUp);
    step.Send("alter table es_payroll_item alter payroll_item_abm_id VARCHAR(17) NOT NULL", kExact.WithNullCheck());
    step.Send("alter table es_payroll_item add detail_type integer", Skip(kAlreadyExists));
}

// Takes up the work wherever an interrupted attempt left it.
void RebuildAuditLines(LegacyStep& step, bool interrupted, bool created) {
    const Util::TString columns = Util::Concat("transaction_id integer not null, revision_num integer not null,"
                                               " target_line_num integer not null, target_id integer not null,",
                                               kAuditLineDetailColumns,
                                               " primary key (transaction_id, revision_num, target_line_num),"
                                               " unique (transaction_id, revision_num, target_id)");

    step.Send("alter table abmc_audit_header\n drop foreign key fk_transaction_id_revision_num_target_id",
              Skip(kForeignKeyNotFound, kColumnNotFound));
    step.Send("alter table abmc_audit_lineitem\n drop foreign key fk_transaction_id_revision_num",
              Skip(kForeignKeyNotFound, kColumnNotFound, interrupted ? kTableNotFound : 0));
    if (created)
        step.SkipGroup();
    else
        step.Send("alter table abmc_audit_lineitem rename old_abmc_audit_lineitem",
                  interrupted ? Skip(kTableNotFound) : kExact);
    step.CreateTable("abmc_audit_lineitem ", columns.c_str());
    // The interrupted attempt may not have come as far as its grants.
    if (created && step.Ok() && !step.Session().GrantOnTable("abmc_audit_lineitem "))
        step.Fail();
    // Copied rows are known by the old key, so that lines which collide under the new one fail instead of vanishing.
    step.Send(R"(insert into abmc_audit_lineitem with auto name
                 select * from old_abmc_audit_lineitem o
                  where not exists (select 1 from abmc_audit_lineitem n
                                     where n.transaction_id = o.transaction_id
                                       and n.revision_num = o.revision_num
                                       and n.target_id = o.target_id))",
              Skip(kNoRow));
    AddAuditKeys(step);
    step.Send("drop table old_abmc_audit_lineitem");
}

} // namespace

// 0.1
DEFINE_LEGACY_STEP(ToFirst160) {
    const Util::TString auditLineColumns =
        Util::Concat("transaction_id integer not null, revision_num integer not null,"
                     " target_id integer not null, target_line_num integer not null,",
                     kAuditLineDetailColumns, " primary key (transaction_id, revision_num, target_id)");

    LegacyStep step(transaction, progress, "160.0.1", kRelease16);
    step.LookUpOwner({.verifiesClientVersion = true});
    // If an earlier attempt stopped inside 0.3, the audit lines and their keys are that step's to finish.
    const bool rebuilding = HasTable(step, kOldAuditLines);
    step.CreateTable("abmc_audit_header ", kAuditHeaderColumns);
    if (rebuilding)
        step.SkipGroup();
    else
        step.CreateTable("abmc_audit_lineitem ", auditLineColumns.c_str());
    step.Send("alter table abmc_contacts add emailCC varchar(100)", Skip(kAlreadyExists));
    ConvertRefundTables(step);
    AlterItemAndPayrollTables(step);
    if (rebuilding)
        SkipGroups(step, 2);
    else
        AddAuditKeys(step);
    step.CreateTable("abmc_customer_refund_header ", kRefundHeaderColumns);
    step.CreateTable("abmc_customer_refund_lineitem ", kRefundLineColumns);
    AddRefundKeys(step);
    return step.Finish();
}

// 0.2
DEFINE_LEGACY_STEP(ToSecond160) {
    LegacyStep step(transaction, progress, "160.0.2", kRelease16);
    step.Send("alter table abmc_item_history add to_be_built_by_pending_build_txns_qnty numeric(20,5)",
              Skip(kAlreadyExists));
    step.Send("alter table abmc_item_history add required_by_pending_build_txns_qnty numeric(20,5)",
              Skip(kAlreadyExists));
    step.Send("alter table abmc_item_internal add to_be_built_by_pending_build_txns_qnty numeric(20,5)",
              Skip(kAlreadyExists));
    step.Send("alter table abmc_item_internal add required_by_pending_build_txns_qnty numeric(20,5)",
              Skip(kAlreadyExists));
    step.Send("alter table es_payroll_item add payment_schedule_type smallint", Skip(kAlreadyExists));
    step.Send("alter table es_payroll_item add payment_schedule_num integer", Skip(kAlreadyExists));
    step.Send("alter table es_payroll_item add payment_schedule_date date", Skip(kAlreadyExists));
    return step.Finish();
}

// 0.3: audit lines are keyed by their line number from here on.
DEFINE_LEGACY_STEP(ToThird160) {
    constexpr int kGroupsOfRebuild = 8;

    LegacyStep step(transaction, progress, "160.0.3", kRelease16);
    step.LookUpOwner();
    const bool interrupted = HasTable(step, kOldAuditLines);
    const bool created = HasColumn(step, "abmc_audit_lineitem", "target_line_num", "in_primary_key = 'Y'");
    if (created && !interrupted)
        SkipGroups(step, kGroupsOfRebuild);
    else
        RebuildAuditLines(step, interrupted, created);
    AddRequiredFlag(step, "alter table abmc_customer_refund_header add is_paid_bool bit NOT NULL",
                    "abmc_customer_refund_header", "is_paid_bool", "0", Skip(kAlreadyExists).WithNullCheck());
    step.Send("alter table abmc_customer_user add ship_to_abm_id varchar(17)", Skip(kAlreadyExists));
    return step.Finish();
}
