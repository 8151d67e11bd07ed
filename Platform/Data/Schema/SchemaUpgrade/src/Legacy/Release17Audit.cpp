// Release 17.0: the audit trail, and the links from transactions to online banking.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"
#include "Legacy/ExistingRows.h"
#include "Legacy/TransactionKinds.h"

namespace {

constexpr Frame kFrame{.commits = true};

constexpr const char* kAuditEventColumns = R"(
    audit_event_id     integer not null,
    event_tms          timestamp not null default 0,
    mod_user_id        integer not null default 0,
    mod_user_name      varchar(128),
    is_sdk_app_bool    bit not null default 0,
    event_code         integer not null default 0,
    audit_event_abm_id varchar(17) not null,
    db_created_tms     timestamp not null,
    db_modified_tms    timestamp not null,
    company_id         integer,
    private_data       varbinary(32767),
    primary key (audit_event_id))";

// One of the columns that say which name a transaction is for.
struct NameColumn {
    const char* onHeader;
    const char* type;
    const char* obsolete;
    const char* oldOnLine;
    const char* newOnLine;
};

constexpr NameColumn kNameColumns[] = {
    {"transaction_customer_id", "integer", "sibling_customer_id", "customer_id", "lineitem_customer_id"},
    {"transaction_vendor_id", "integer", "sibling_vendor_id", "vendor_id", "lineitem_vendor_id"},
    {"transaction_employee_id", "integer", "sibling_employee_id", "employee_id", "lineitem_employee_id"},
    {"transaction_other_id", "integer", "sibling_other_id", "other_id", "lineitem_other_id"},
    {"transaction_name_type", "smallint", "sibling_name_type", "primary_name_type", "lineitem_name_type"},
    {"transaction_name_text", "varchar(250)", "sibling_name", "primary_name", "lineitem_name_text"},
};

Util::TString CopyNamesToHeaders() {
    Util::TString text("UPDATE abmc_audit_header ah, abmc_audit_lineitem al  SET ");
    const char* separator = "";
    for (const NameColumn& column : kNameColumns) {
        text += Util::Concat(separator, "ah.", column.onHeader, " = al.", column.newOnLine);
        separator = ",";
    }
    text += " WHERE ah.transaction_id = al.transaction_id  AND ah.revision_num = al.revision_num "
            " AND al.target_line_num = 0;";
    return text;
}

void LinkToOnlineBanking(LegacyStep& step, const char* table) {
    AddReference(step, {table, "fkey_olb_txn_id", "olb_txn_id", "abmc_online_banking_txn", "txn_id"});
}

void LockAndIndex(LegacyStep& step, const char* table, const char* column) {
    const Util::TString lock = Util::Concat("lock table ", table, " in exclusive mode");
    const Util::TString index =
        Util::Concat("create index idx_", table, "_", column, "\n on ", table, " (", column, ")");
    step.LockAndSend(lock.c_str(), index.c_str(), Skip(kIndexExists));
}

} // namespace

// 10.14
DEFINE_LEGACY_STEP(ToFifteenth170) {
    LegacyStep step(transaction, progress, "170.0.15", kFrame);
    for (const char* kind : kTransactionKinds) {
        AddAndTightenLoggingEach(step, HeaderTable(kind).c_str(), "last_auditable_action", "smallint");
        AddAndTightenLoggingEach(step, HeaderTable(kind).c_str(), "is_sdk_app_bool", "bit");
    }
    return step.Finish();
}

// 10.16
DEFINE_LEGACY_STEP(ToSeventeenth170) {
    LegacyStep step(transaction, progress, "170.0.17", kFrame);
    for (const char* table :
         {"abmc_check_header", "abmc_transfer_header", "abmc_sales_receipt_header", "abmc_bill_check_header",
          "abmc_bill_ccard_header", "abmc_received_payment_header", "abmc_deposit_header"})
        LinkToOnlineBanking(step, table);
    return step.Finish();
}

// 10.18
DEFINE_LEGACY_STEP(ToNineteenth170) {
    LegacyStep step(transaction, progress, "170.0.19", kFrame);
    step.SendPair("alter table abmc_audit_header add transaction_view_type integer null default 0",
                  Skip(kAlreadyExists),
                  "alter table abmc_audit_header alter transaction_view_type integer not null default 0", kExact,
                  PairLog::Once, Tightening("abmc_audit_header", "transaction_view_type"));
    return step.Finish();
}

// 10.22: audit events, and each audit line learns the id of its header.
DEFINE_LEGACY_STEP(ToTwentyThird170) {
    LegacyStep step(transaction, progress, "170.0.23", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_audit_event", kAuditEventColumns);
    AddAndTighten(step, "abmc_audit_lineitem", {"audit_header_abm_id"}, "varchar(17)", Keywords::Upper);
    step.Send("alter table abmc_audit_header rename abm_id to audit_header_abm_id",
              Skip(kAlreadyExists, kColumnNotFound));
    step.Send("update abmc_audit_lineitem li, abmc_audit_header h SET li.audit_header_abm_id = h.audit_header_abm_id\n"
              " WHERE li.transaction_id = h.transaction_id AND li.revision_num = h.revision_num",
              Skip(kTableNotFound).OrWarning());
    LockAndIndex(step, "abmc_audit_event", "event_tms");
    LockAndIndex(step, "abmc_audit_event", "event_code");
    LockAndIndex(step, "abmc_audit_header", "audit_header_abm_id");
    LockAndIndex(step, "abmc_audit_lineitem", "audit_header_abm_id");
    return step.Finish();
}

// 10.23
DEFINE_LEGACY_STEP(ToTwentyFourth170) {
    LegacyStep step(transaction, progress, "170.0.24", kFrame);
    step.Send(
        "update abmc_audit_lineitem li, abmc_audit_header h SET h.transaction_view_type = li.transaction_view_type\n"
        " WHERE li.transaction_id = h.transaction_id AND li.revision_num = h.revision_num AND li.target_line_num = 0",
        Skip(kTableNotFound).OrWarning());
    return step.Finish();
}

// 13.1
DEFINE_LEGACY_STEP(ToTwentyEighth170) {
    LegacyStep step(transaction, progress, "170.3.2", kFrame);
    ChangeTimeToInteger(step, "abmc_audit_event", "event_tms", Nulls::Refused, Skip(kTableNotFound));
    step.Send("alter table abmc_audit_event alter audit_event_id DEFAULT AUTOINCREMENT", Skip(kTableNotFound));
    LinkToOnlineBanking(step, "abmc_general_journal_header");
    return step.Finish();
}

// 15.0: each audit header takes the name of its first line.
DEFINE_LEGACY_STEP(ToThirtyFirst170) {
    LegacyStep step(transaction, progress, "170.5.1", kFrame);
    for (const NameColumn& column : kNameColumns)
        step.Send(Util::Concat("alter table abmc_audit_header add ", column.onHeader, " ", column.type, " null;"),
                  Skip(kAlreadyExists));
    for (const NameColumn& column : kNameColumns)
        step.Send(Util::Concat("alter table abmc_audit_lineitem delete ", column.obsolete, ";"), Skip(kColumnNotFound));
    for (const NameColumn& column : kNameColumns)
        step.Send(
            Util::Concat("alter table abmc_audit_lineitem rename ", column.oldOnLine, " to ", column.newOnLine, ";"),
            Skip(kColumnNotFound, kAlreadyExists));
    step.Send(CopyNamesToHeaders(), Skip(kNoRow));
    return step.Finish();
}
