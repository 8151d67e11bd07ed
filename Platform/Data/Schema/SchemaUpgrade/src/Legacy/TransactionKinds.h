// The kinds of transaction that a file of releases 17.0 to 19.0 has, in the order in which steps go through them.
#pragma once

#include "Util/Text.h"

#include <array>

// Each is the stem of a header table's and a line table's name. The audit trail comes first.
inline constexpr std::array kTransactionKinds = {
    "abmc_audit",          "abmc_bill_ccard",        "abmc_bill_check",       "abmc_bill",
    "abmc_check",          "abmc_credit_cardcharge", "abmc_credit_memo",      "abmc_customer_refund",
    "abmc_deposit",        "abmc_estimate",          "abmc_general_journal",  "abmc_inventory_adjust",
    "abmc_invoice",        "abmc_item_assembly",     "abmc_purchase_order",   "abmc_received_payment",
    "abmc_sales_order",    "abmc_sales_receipt",     "abmc_statement_charge", "abmc_transfer",
    "es_liability_adjust", "es_liability_payment",   "es_paycheck",
};

inline Util::TString HeaderTable(const char* kind) {
    return Util::Concat(kind, "_header");
}

inline Util::TString LineTable(const char* kind) {
    return Util::Concat(kind, "_lineitem");
}
