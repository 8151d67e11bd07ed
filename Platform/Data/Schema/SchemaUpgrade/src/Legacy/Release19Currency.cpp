// Release 19.0: currencies, exchange rates and foreign amounts. Books so far were kept in the home currency alone, so
// each foreign amount starts as a copy of its home amount.
#include "Legacy/Alterations.h"
#include "Legacy/TransactionKinds.h"

#include <string_view>

namespace {

constexpr const char* kCurrencyColumns = R"(
    currency_id                   integer not null,
    name                          varchar(65) not null default '',
    code                          varchar(17),
    symbol                        varchar(17),
    current_rate                  float not null default 1.0,
    symbol_position               integer not null default 0,
    decimal_separator             varchar(2),
    separator                     varchar(2),
    separator_grouping            varchar(33),
    decimal_places                integer not null default 2,
    is_EMU_bool                   bit not null default 0,
    is_user_defined_currency_bool bit not null default 0,
    gain_loss_account_id          integer,
    db_created_tms                timestamp not null,
    db_modified_tms               timestamp not null,
    is_hidden_bool                bit not null default 0,
    is_deleted_bool               bit not null default 0,
    is_delete_pending_bool        bit not null default 0,
    timestamp_tms                 integer,
    modtimestamp_tms              integer,
    currency_abm_id               varchar(17) not null,
    company_id                    integer,
    primary key (currency_id))";

constexpr const char* kRateHistoryColumns = R"(
    exchange_rate_history_id     integer not null,
    currency_id                  integer,
    as_of_date                   date,
    exchange_rate                float default 1.0,
    isAutoRate                   bit default 0,
    name                         varchar(32),
    is_hidden_bool               bit not null default 0,
    is_deleted_bool              bit not null default 0,
    is_delete_pending_bool       bit not null default 0,
    db_created_tms               timestamp not null,
    db_modified_tms              timestamp not null,
    timestamp_tms                integer,
    modtimestamp_tms             integer,
    exchange_rate_history_abm_id varchar(17) not null,
    company_id                   integer,
    primary key (exchange_rate_history_id))";

void AddCurrencyColumn(LegacyStep& step, const char* table) {
    step.ExecuteWithSkip(Util::Concat("alter table ", table, " add currency_id integer"), kAlreadyExists);
}

void AddCurrencyKey(LegacyStep& step, const char* table) {
    AddForeignKeyByHelper(step, {table, "fkey_currency_id", "currency_id", "abmc_currency", "currency_id"});
}

void ReferToCurrency(LegacyStep& step, const char* table) {
    AddCurrencyColumn(step, table);
    AddCurrencyKey(step, table);
}

void AddCurrencyAndRate(LegacyStep& step, const char* table) {
    AddColumnByHelper(step, table, "currency_id  integer");
    AddColumnByHelper(step, table, "exchange_rate float  not null default 1.0");
}

void CopyToForeign(LegacyStep& step, Names tables, const char* column) {
    for (const char* table : tables)
        step.ExecuteWithSkip(Util::Concat("update ", table, " set foreign_", column, " = ", column, ";"), kNoRow);
}

} // namespace

// 31.1
DEFINE_LEGACY_STEP(To2_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.0.2.MorvelCUI");
    step.GetSchemaOwner();
    step.CreateTableByHelper("abmc_currency", kCurrencyColumns);
    step.CreateTableByHelper("abmc_exchange_rate_history", kRateHistoryColumns);
    AddForeignKeyByHelper(
        step, {"abmc_currency", "fkey_account_id", "gain_loss_account_id", "abmc_account_user", "account_id"});
    AddCurrencyKey(step, "abmc_exchange_rate_history");
    step.ExecuteWithSkip("create unique index idx_unique_abmc_exchange_rate_history_currency_id_as_of_date"
                         " on abmc_exchange_rate_history (currency_id ASC, as_of_date DESC);",
                         kIndexExists);
    return step.Finish();
}

// 31.2
DEFINE_LEGACY_STEP(To3_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.0.3.MorvelCUI");
    ReferToCurrency(step, "abmc_account_user");
    return step.Finish();
}

// 31.3
DEFINE_LEGACY_STEP(To4_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.0.4.MorvelCUI");
    AddCurrencyColumn(step, "abmc_customer_user");
    AddCurrencyColumn(step, "abmc_vendor_user");
    AddCurrencyKey(step, "abmc_customer_user");
    AddCurrencyKey(step, "abmc_vendor_user");
    return step.Finish();
}

// 31.4
DEFINE_LEGACY_STEP(To5_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.0.5.MorvelCUI");
    ReferToCurrency(step, "abmc_other_user");
    return step.Finish();
}

// 32.0: every transaction header and line.
DEFINE_LEGACY_STEP(To6_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.1.1.MorvelCUI", {.commits = true});
    for (const char* kind : kTransactionKinds)
        AddCurrencyAndRate(step, HeaderTable(kind).c_str());
    for (const char* kind : kTransactionKinds) {
        AddCurrencyAndRate(step, LineTable(kind).c_str());
        AddColumnByHelper(step, LineTable(kind).c_str(), "foreign_amount_amt   numeric(20,5)");
        if (std::string_view(kind) == "abmc_general_journal")
            AddColumnByHelper(step, "abmc_general_journal_header",
                              "is_home_currency_adjustment_bool bit  not null default 0");
    }
    // The audit trail gets no keys.
    for (const char* kind : std::span(kTransactionKinds).subspan(1)) {
        AddCurrencyKey(step, HeaderTable(kind).c_str());
        AddCurrencyKey(step, LineTable(kind).c_str());
    }
    CopyToForeign(step,
                  {"abmc_audit_lineitem",
                   "es_paycheck_lineitem",
                   "abmc_credit_memo_lineitem",
                   "abmc_estimate_lineitem",
                   "abmc_invoice_lineitem",
                   "abmc_purchase_order_lineitem",
                   "abmc_sales_order_lineitem",
                   "abmc_sales_receipt_lineitem",
                   "abmc_statement_charge_lineitem",
                   "abmc_bill_ccard_lineitem",
                   "abmc_bill_check_lineitem",
                   "abmc_bill_lineitem",
                   "abmc_check_lineitem",
                   "abmc_credit_cardcharge_lineitem",
                   "abmc_customer_refund_lineitem",
                   "abmc_deposit_lineitem",
                   "abmc_general_journal_lineitem",
                   "abmc_inventory_adjust_lineitem",
                   "abmc_item_assembly_lineitem",
                   "abmc_received_payment_lineitem",
                   "abmc_transfer_lineitem",
                   "es_liability_adjust_lineitem",
                   "es_liability_payment_lineitem"},
                  "amount_amt");
    return step.Finish();
}

// 32.1
DEFINE_LEGACY_STEP(To7_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.1.2.MorvelCUI");
    ReferToCurrency(step, "abmc_price_level");
    return step.Finish();
}

// 32.2
DEFINE_LEGACY_STEP(To8_190_MorvelCUI) {
    constexpr const char* kGainLossFlag = "is_gain_loss_target_bool bit not null default 0";

    LegacyStep step(transaction, progress, "190.1.3.MorvelCUI");
    AddColumnByHelper(step, "abmc_audit_lineitem", kGainLossFlag);
    AddColumnByHelper(step, "abmc_audit_lineitem", "currency_code varchar(17)");
    for (const char* kind : std::span(kTransactionKinds).subspan(1))
        AddColumnByHelper(step, LineTable(kind).c_str(), kGainLossFlag);
    AddColumnByHelper(step, "abmc_transaction_link", "target_1_exchange_rate float not null default 1.0");
    AddColumnByHelper(step, "abmc_transaction_link", "target_2_exchange_rate float not null default 1.0");
    return step.Finish();
}

// 33.0: balances in the home currency, committed table by table.
DEFINE_LEGACY_STEP(To9_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.2.1.MorvelCUI");
    const auto copyBalance = [&](const char* add, const char* fill) {
        step.ExecuteWithSkip(add, kAlreadyExists);
        step.ExecuteWithSkip(fill, kNoRow);
        step.ExecuteWithSkip("COMMIT;", 0);
    };
    copyBalance("ALTER TABLE  abmc_customer_internal  ADD  end_balance_home_amt     NUMERIC(20,5);",
                "UPDATE       abmc_customer_internal  SET  end_balance_home_amt     = end_balance_amt;");
    copyBalance("ALTER TABLE  abmc_vendor_internal    ADD  end_balance_home_amt     NUMERIC(20,5);",
                "UPDATE       abmc_vendor_internal    SET  end_balance_home_amt     = end_balance_amt;");
    copyBalance("ALTER TABLE  abmc_account_internal   ADD  ending_balance_home_amt  NUMERIC(20,5);",
                "UPDATE       abmc_account_internal   SET  ending_balance_home_amt  = ending_balance_amt;");
    return step.Finish();
}

// 34.0: reconciliation rates, and the amounts that 32.0 left out.
DEFINE_LEGACY_STEP(To10_190_MorvelCUI) {
    const Names linesWithQuantity = {
        "abmc_audit_lineitem",         "abmc_credit_memo_lineitem",      "abmc_estimate_lineitem",
        "abmc_invoice_lineitem",       "abmc_purchase_order_lineitem",   "abmc_sales_order_lineitem",
        "abmc_sales_receipt_lineitem", "abmc_statement_charge_lineitem", "es_paycheck_lineitem"};

    LegacyStep step(transaction, progress, "190.3.1.MorvelCUI", {.commits = true});
    AddColumnByHelper(step, "abmc_account_internal", "service_charge_exch_rate float not null default 1.0");
    AddColumnByHelper(step, "abmc_account_internal", "interest_exch_rate float not null default 1.0");
    AddColumnByHelper(step, "abmc_account_internal", "balance_adjustment_exch_rate float not null default 1.0");
    for (const char* table : linesWithQuantity)
        AddColumnByHelper(step, table, "foreign_amount_qnty numeric(20,5)");
    for (const char* table : {"abmc_bill_inventory_lineitem", "abmc_check_inventory_lineitem",
                              "abmc_credit_cardcharge_inventory_lineitem", "abmc_credit_memo_inventory_lineitem",
                              "abmc_general_journal_inventory_lineitem", "abmc_inventory_adjust_inventory_lineitem",
                              "abmc_item_assembly_inventory_lineitem", "abmc_invoice_inventory_lineitem",
                              "abmc_sale_receipt_inventory_lineitem", "abmc_statement_charge_inventory_lineitem"})
        AddColumnByHelper(step, table, "foreign_amount_amt numeric(20,5)");
    CopyToForeign(step, linesWithQuantity, "amount_qnty");
    CopyToForeign(step,
                  {"abmc_bill_inventory_lineitem", "abmc_check_inventory_lineitem",
                   "abmc_credit_cardcharge_inventory_lineitem", "abmc_credit_memo_inventory_lineitem",
                   "abmc_general_journal_inventory_lineitem", "abmc_inventory_adjust_inventory_lineitem",
                   "abmc_invoice_inventory_lineitem", "abmc_item_assembly_inventory_lineitem",
                   "abmc_sale_receipt_inventory_lineitem", "abmc_statement_charge_inventory_lineitem"},
                  "amount_amt");
    return step.Finish();
}

// 36.1
DEFINE_LEGACY_STEP(To11_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.3.2.MorvelCUI");
    ReferToCurrency(step, "abmc_memorized_transactions");
    return step.Finish();
}

// 36.2, and again 38.1 for the files that reached 36.2 without the column.
DEFINE_LEGACY_STEP(To12_190_MorvelCUI) {
    LegacyStep step(transaction, progress, "190.3.3.MorvelCUI");
    AddColumnByHelper(step, "abmc_general_journal_header", "is_shown_in_home_currency_bool bit not null default 0");
    return step.Finish();
}
