// Release 16.0, versions 1.0, 1.4 and 9.5: indexes.
#include "Legacy/Release16.h"

namespace {

struct LineTable {
    const char* name;
    bool canBeMemorized = true;
};

constexpr LineTable kLineTables[] = {
    {"abmc_bill_ccard_lineitem"},
    {"abmc_bill_check_lineitem"},
    {"abmc_bill_lineitem"},
    {"abmc_check_lineitem"},
    {"abmc_credit_cardcharge_lineitem"},
    {"abmc_credit_memo_lineitem"},
    {"abmc_customer_refund_lineitem"},
    {"abmc_deposit_lineitem"},
    {"abmc_estimate_lineitem"},
    {"abmc_general_journal_lineitem"},
    {"abmc_inventory_adjust_lineitem"},
    {"abmc_invoice_lineitem"},
    {"abmc_item_assembly_lineitem"},
    {"abmc_purchase_order_lineitem"},
    {"abmc_received_payment_lineitem"},
    {"abmc_sales_order_lineitem"},
    {"abmc_sales_receipt_lineitem"},
    {"abmc_statement_charge_lineitem"},
    {"es_liability_adjust_lineitem", false},
    {"es_liability_payment_lineitem"},
    {"es_paycheck_lineitem", false},
};

constexpr const char* kRefundLineIndexColumns[] = {"doc_num", "doc_num_numericpart", "sibling_account_id",
                                                   "transaction_date", "transaction_view_type"};

// The index is named idx_<table>_<suffix>.
void CreateIndex(LegacyStep& step, const char* table, const char* suffix, const char* columns) {
    const Util::TString lock = Util::Concat("lock table ", table, " in exclusive mode");
    const Util::TString create =
        Util::Concat("create index idx_", table, "_", suffix, "\n on ", table, " (", columns, ")");
    step.LockAndSend(lock.c_str(), create.c_str(), Skip(kIndexExists));
}

} // namespace

// 1.0: the host knows which indexes the product needs.
DEFINE_LEGACY_STEP(ToTwentyFirst160) {
    using DBMgr::DMSchemaSupport;

    LegacyStep step(transaction, progress, "160.1.0", kRelease16);
    Util::Status status = Util::Status::GetSucceeded();
    for (const auto operation : {DMSchemaSupport::DeleteAllUsrIndexes, DMSchemaSupport::CreateCoreIndexesEdlist,
                                 DMSchemaSupport::CreateCoreIndexesTransaction}) {
        if (!step.BeginGroup())
            break;
        status = operation(nullptr, nullptr);
        if (status.Failed())
            step.Fail();
        else
            step.Session().LogCompleted();
    }
    return step.Finish(status);
}

// 1.4
DEFINE_LEGACY_STEP(ToTwentyFifth160) {
    LegacyStep step(transaction, progress, "160.1.4", kRelease16);
    CreateIndex(step, "abmc_online_banking_txn", "matched_state_type", "matched_state_type");
    return step.Finish();
}

// 9.5
DEFINE_LEGACY_STEP(ToFortyFifth160) {
    LegacyStep step(transaction, progress, "160.9.5", kRelease16);
    for (const LineTable& table : kLineTables) {
        const Util::TString columns = Util::Concat(
            "is_source_bool DESC,\n ", table.canBeMemorized ? "is_memorized_transaction_bool DESC,\n " : "",
            "account_id DESC,\n transaction_date DESC,\n transaction_view_type DESC");
        CreateIndex(step, table.name, "comp_1", columns.c_str());
    }
    // In some files the indexes of the refund lines carry the name of the received-payment lines.
    for (const char* column : kRefundLineIndexColumns) {
        const Util::TString drop =
            Util::Concat("drop index abmc_customer_refund_lineitem.idx_abmc_received_payment_lineitem_", column);
        step.Send(drop.c_str(), Skip(kIndexNotFound));
    }
    for (const char* column : kRefundLineIndexColumns)
        CreateIndex(step, "abmc_customer_refund_lineitem", column, Util::Concat(column, " ASC").c_str());
    return step.Finish();
}
