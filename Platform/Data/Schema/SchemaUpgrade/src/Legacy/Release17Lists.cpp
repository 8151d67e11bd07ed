// Release 17.0: delete counts, account texts and associations, and other changes to the lists.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"
#include "Legacy/ExistingRows.h"

namespace {

constexpr Frame kFrame{.commits = true};

struct CountedList {
    const char* type;
    const char* idColumn;
    const char* table;
};

// The four name lists number their records together, and so share one type.
constexpr CountedList kCountedLists[] = {
    {"2", "customer_id", "abmc_customer_user"},
    {"2", "vendor_id", "abmc_vendor_user"},
    {"2", "employee_id", "abmc_employee"},
    {"2", "other_id", "abmc_other_user"},
    {"3", "item_id", "abmc_item_user"},
    {"4", "class_id", "abmc_class"},
    {"6", "terms_id", "abmc_terms"},
    {"7", "shipping_id", "abmc_shipping"},
    {"8", "customer_type_id", "abmc_customer_type"},
    {"9", "vendor_type_id", "abmc_vendor_type"},
    {"10", "customer_message_id", "abmc_customer_message"},
    {"11", "payment_method_id", "abmc_payment_method"},
    {"13", "memorized_transactions_id", "abmc_memorized_transactions"},
    {"14", "memorized_reports_id", "abmc_memorized_reports"},
    {"17", "custom_style_id", "abmc_custom_style"},
    {"18", "payroll_item_id", "es_payroll_item"},
    {"19", "todo_id", "abmc_todo"},
    {"20", "job_type_id", "abmc_job_type"},
    {"21", "sales_rep_id", "abmc_sales_rep"},
    {"23", "price_level_id", "abmc_price_level"},
    {"24", "sales_tax_code_id", "abmc_sales_tax_code"},
    {"1", "account_id", "abmc_account_user"},
};

constexpr const char* kAccountAssociationColumns = R"(
    edlist_item_id              integer not null,
    edlist_type                 smallint not null,
    account_id                  integer not null,
    amount                      numeric(20,5) null,
    originator_text_id          integer not null,
    force_prefill_bool          bit not null default 0,
    count_to_use_before_prefill integer not null,
    account_association_abm_id  varchar(17) not null,
    db_created_tms              timestamp not null,
    db_modified_tms             timestamp not null,
    company_id                  integer null,
    primary key (edlist_item_id, edlist_type, account_id))";

// The helper adds the flag; the step itself tightens it, and only when it is new.
void AddAccountFlag(LegacyStep& step, const char* column) {
    step.ExecuteWithSkip(Util::Concat("alter table abmc_account_user add ", column, " bit NULL DEFAULT 0;"),
                         kAlreadyExists);
    if (!step.Ok() || (step.Session().sqlca->sqlcode != 0 &&
                       !(step.FoundItDone() && step.StillToDo(Tightening("abmc_account_user", column)))))
        return;
    if (step.Run(Util::Concat("alter table abmc_account_user alter ", column, " bit NOT NULL DEFAULT 0").c_str()))
        step.Session().LogCompleted();
}

} // namespace

// 10.10: gathers the lists' delete counts in one table. 16.1 drops the old columns.
DEFINE_LEGACY_STEP(ToEleventh170) {
    LegacyStep step(transaction, progress, "170.0.11", kFrame);
    step.Send("alter table abmc_edlist_deletecount_map\n delete abm_id", Skip(kColumnNotFound));
    for (const CountedList& list : kCountedLists) {
        const Util::TString copy = Util::Formatted("insert into abmc_edlist_deletecount_map  with auto name\n"
                                                   " select %s edlist_type,\n"
                                                   " %s record_id,\n"
                                                   " delete_count delete_count,\n"
                                                   " CURRENT TIMESTAMP db_created_tms,\n"
                                                   " CURRENT TIMESTAMP db_modified_tms\n"
                                                   " from %s\n"
                                                   " where delete_count is not null and delete_count != 0",
                                                   list.type, list.idColumn, list.table);
        step.Send(copy.c_str(), Skip(kColumnNotFound, kDuplicateKey, kNoRow));
    }
    return step.Finish();
}

// 12.0
DEFINE_LEGACY_STEP(ToTwentySixth170) {
    LegacyStep step(transaction, progress, "170.2.1", kFrame);
    step.Send("alter table abmc_account_user add tool_tip_description varchar(301)", Skip(kAlreadyExists));
    step.Send("alter table abmc_account_user alter description varchar(151)");
    step.Send("alter table es_payment_template alter rules_payment_template_id NULL", Skip(kTableNotFound));
    return step.Finish();
}

// 13.0
DEFINE_LEGACY_STEP(ToTwentySeventh170) {
    LegacyStep step(transaction, progress, "170.3.1", kFrame);
    step.Send("alter table abmc_account_user alter description varchar(201)");
    return step.Finish();
}

// 16.0
DEFINE_LEGACY_STEP(To33_170) {
    LegacyStep step(transaction, progress, "170.6.1", kFrame);
    step.Send("alter table abmc_domain_state alter component_data LONG VARCHAR", Skip(kTableNotFound));
    return step.Finish();
}

// 16.1
DEFINE_LEGACY_STEP(To34_170) {
    LegacyStep step(transaction, progress, "170.6.2", kFrame);
    for (const char* table : {"abmc_account_user",
                              "abmc_class",
                              "abmc_custom_style",
                              "abmc_customer_message",
                              "abmc_customer_type",
                              "abmc_customer_user",
                              "abmc_employee",
                              "abmc_item_user",
                              "abmc_job_type",
                              "abmc_memorized_reports",
                              "abmc_memorized_transactions",
                              "abmc_other_user",
                              "abmc_payment_method",
                              "abmc_price_level",
                              "abmc_sales_rep",
                              "abmc_sales_tax_code",
                              "abmc_shipping",
                              "abmc_terms",
                              "abmc_todo",
                              "abmc_vendor_type",
                              "abmc_vendor_user",
                              "es_payroll_item"})
        step.Send(Util::Concat("ALTER TABLE ", table, " DROP delete_count;"), Skip(kTableNotFound, kColumnNotFound));
    return step.Finish();
}

// 17.0 only holds the version's place. It neither logs nor ticks.
Util::Status DMSchemaUpgrade::DBSQLSchemaUpgradeTo35_170(DBMgr::DMTransaction*, CDBProgressCallback*) {
    const Util::Trace trace;
    return trace.Report(Util::Status::GetSucceeded());
}

// 17.3
DEFINE_LEGACY_STEP(To38_170) {
    LegacyStep step(transaction, progress, "170.7.4", kFrame);
    AddAccountFlag(step, "save_all_matched_bool");
    AddAccountFlag(step, "save_all_valid_new_bool");
    AddColumnByHelper(step, "abmc_account_user", "bank_statement_date date");
    return step.Finish();
}

// 18.0
DEFINE_LEGACY_STEP(To39_170) {
    LegacyStep step(transaction, progress, "170.8.1", kFrame);
    step.LookUpOwner();
    step.CreateTable("abmc_account_association", kAccountAssociationColumns);
    AddForeignKey(step,
                  {"abmc_account_association", "fkey_account_id", "account_id", "abmc_account_user", "account_id"});
    return step.Finish();
}

// 18.5: associations have had no order so far, so all come first.
DEFINE_LEGACY_STEP(To44_170) {
    LegacyStep step(transaction, progress, "170.8.6", kFrame);
    if (HasRows(step, "abmc_account_association"))
        AddAndFill(step, "abmc_account_association", "display_order", "integer", "0");
    else
        step.SendPair("alter table abmc_account_association add display_order integer NULL", Skip(kAlreadyExists),
                      "alter table abmc_account_association alter display_order integer NOT NULL", kExact,
                      PairLog::Once, Tightening("abmc_account_association", "display_order"));
    return step.Finish();
}

// 20.1: only items of types 1 and 2 keep stock.
DEFINE_LEGACY_STEP(To49_170) {
    LegacyStep step(transaction, progress, "170.10.2");
    if (!step.BeginGroup())
        return step.Finish();

    const bool updated = step.Run(R"(
        update abmc_item_internal ii, abmc_item_user iu
        set ii.on_hand_qnty = NULL,
            ii.value_on_hand_amt = NULL,
            ii.average_cost_qnty = NULL,
            ii.sales_order_qnty = NULL,
            ii.on_order_qnty = NULL,
            ii.to_be_built_by_pending_build_txns_qnty = NULL,
            ii.required_by_pending_build_txns_qnty = NULL
        where ii.item_id = iu.item_id and iu.item_type not in (1, 2))",
                                  Skip(kNoRow));
    if (updated) {
        step.Session().LogCompleted();
        step.Commit();
    }
    if (!step.Ok())
        step.Session().trace.LogFailure(updated ? "Unable to commit update of item internal fields to NULL"
                                                : "Unable to update item internal fields to NULL");
    return step.Finish();
}

// 23.0
DEFINE_LEGACY_STEP(To57_170) {
    LegacyStep step(transaction, progress, "170.13.1");
    step.ExecuteWithSkip("alter table abmc_account_association drop primary key;", kNoPrimaryKey);
    step.Send(
        "alter table abmc_account_association add primary key (edlist_item_id, edlist_type, account_id, display_order)");
    step.Send("alter table abmc_online_banking_txn alter npc_seq_num integer");
    return step.Finish();
}
