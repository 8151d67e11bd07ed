// Release 17.0, versions 10.6 to 10.9 and 10.11: the sales-tax model, and the net and gross amounts of every form.
#include "Legacy/Alterations.h"
#include "Legacy/EarlierAttempt.h"

namespace {

constexpr Frame kFrame{.commits = true};
constexpr const char* kAmount = "numeric(20,5) NULL";

// Ticks and labels that belong to no statement. They count towards the step's weight.
void PassTicks(LegacyStep& step, int count) {
    for (int tick = 0; tick < count; ++tick)
        step.BeginGroup();
}

void AddTaxAmounts(LegacyStep& step, const char* table) {
    AddColumns(step, table,
               {"net_amount_amt", "net_amount_qnty", "gross_amount_amt", "gross_amount_qnty", "tax_amount_amt",
                "tax_amount_qnty", "taxable_amount_amt", "taxable_amount_qnty"},
               kAmount);
}

void AddGrossUnitPrices(LegacyStep& step, const char* table) {
    AddColumns(step, table, {"gross_unit_price_amt", "gross_unit_price_qnty", "gross_unit_price_pct"}, kAmount);
}

void AddTaxCodeKey(LegacyStep& step, const char* table, const char* name) {
    AddForeignKey(step, {table, name, "tax_code_id", "abmc_sales_tax_code", "sales_tax_code_id"});
}

// Checks, bills and card charges have the same tax columns.
void AddPurchaseHeaderTax(LegacyStep& step, const char* table, const char* keyName, Keywords keywords) {
    AddAndTighten(step, table, {"is_amt_incl_tax_bool"}, "bit", keywords);
    AddColumns(step, table, {"tax_code_id"}, "integer NULL");
    AddTaxCodeKey(step, table, keyName);
}

void AddPurchaseLineTax(LegacyStep& step, const char* table, Keywords keywords) {
    AddColumns(step, table, {"net_amount_amt", "gross_amount_amt", "tax_amount_amt", "taxable_amount_amt"}, kAmount);
    AddColumns(step, table, {"filed_date"}, "date NULL");
    AddColumns(step, table, {"tax_code_id"}, "integer NULL");
    AddGrossUnitPrices(step, table);
    AddAndTighten(step, table, {"is_trans_tax_bool"}, "bit", keywords);
}

struct Copy {
    const char* target;
    const char* source;
};

constexpr Copy kPurchaseLineCopies[] = {
    {"net_amount_amt", "amount_amt"},           {"gross_amount_amt", "amount_amt"},
    {"gross_unit_price_amt", "unit_price_amt"}, {"gross_unit_price_qnty", "unit_price_qnty"},
    {"gross_unit_price_pct", "unit_price_pct"},
};

constexpr Copy kSalesLineCopies[] = {
    {"net_amount_amt", "amount_amt"},           {"net_amount_qnty", "amount_qnty"},
    {"gross_amount_amt", "amount_amt"},         {"gross_amount_qnty", "amount_qnty"},
    {"gross_unit_price_amt", "unit_price_amt"}, {"gross_unit_price_qnty", "unit_price_qnty"},
    {"gross_unit_price_pct", "unit_price_pct"},
};

constexpr Copy kMarkupCopies[] = {
    {"gross_markup_amt", "markup_amt"},
    {"gross_markup_qnty", "markup_amt_qnty"},
    {"gross_markup_pct", "markup_amt_pct"},
    {"gross_nom_total_amt", "nom_total_amt"},
};

constexpr Copy kItemCopies[] = {
    {"gross_sales_price_amt", "sales_price_amt"},   {"gross_sales_price_pct", "sales_price_pct"},
    {"gross_sales_price_qnty", "sales_price_qnty"}, {"gross_unit_price_amt", "unit_cost_amt"},
    {"gross_unit_price_qnty", "unit_cost_qnty"},
};

void FillWhereEmpty(LegacyStep& step, const char* table, std::span<const Copy> copies) {
    for (const auto& [target, source] : copies)
        step.Send(Util::Concat("update ", table, " set ", target, " = ", source, " where ", target, " is null"),
                  Skip(kNoRow));
}

} // namespace

// 10.6: the lists, and the forms that 10.7 does not cover.
DEFINE_LEGACY_STEP(ToSeventh170) {
    LegacyStep step(transaction, progress, "170.0.7", kFrame);
    AddColumns(step, "abmc_sales_tax_code", {"purchase_tax_item_id", "sales_tax_item_id"}, "integer NULL");
    PassTicks(step, 2);

    AddAndTighten(step, "abmc_item_user", {"is_amt_incl_tax_bool", "is_used_on_purchase_trans"}, "bit",
                  Keywords::Upper);
    AddAndTighten(step, "abmc_item_user", {"sales_tax_return_line_num"}, "smallint", Keywords::Upper);
    AddColumns(step, "abmc_item_user", {"purchase_tax_code_id"}, "integer NULL");
    AddColumns(step, "abmc_item_user", {"gross_sales_price_amt", "gross_sales_price_pct", "gross_sales_price_qnty"},
               kAmount);
    AddUnlessRenamed(step, "abmc_item_user", "gross_unit_cost_amt", kAmount, "gross_unit_price_amt");
    AddUnlessRenamed(step, "abmc_item_user", "gross_unit_cost_qnty", kAmount, "gross_unit_price_qnty");
    PassTicks(step, 1);

    AddColumns(step, "abmc_account_user", {"sales_tax_code_id"}, "integer NULL");
    PassTicks(step, 1);
    AddColumns(step, "abmc_account_internal", {"tax_agency_id"}, "integer NULL");
    PassTicks(step, 1);

    AddAndTighten(step, "abmc_customer_user", {"country_num"}, "smallint", Keywords::Upper);
    step.Send("alter table abmc_customer_user alter resale_num varchar(21) NULL", Skip(kAlreadyExists));

    AddAndTighten(
        step, "abmc_vendor_user",
        {"is_tax_agency_bool", "is_tax_on_tax_bool", "is_tax_tracked_on_sales_bool", "is_tax_tracked_on_purch_bool"},
        "bit", Keywords::Upper);
    AddColumns(step, "abmc_vendor_user",
               {"tax_on_sales_tracking_account_id", "tax_on_purchases_tracking_account_id", "sales_tax_code_id"},
               "integer NULL");
    AddAndTighten(step, "abmc_vendor_user",
                  {"country_num", "reporting_period_type", "reporting_period_ends_type", "tax_return_form_num"},
                  "smallint", Keywords::Upper);
    AddColumns(step, "abmc_vendor_user", {"tax_agency_number"}, "varchar(21) NULL");
    PassTicks(step, 3);

    AddAndTighten(step, "abmc_purchase_order_header", {"is_amt_incl_tax_bool"}, "bit", Keywords::Upper);
    AddColumns(step, "abmc_purchase_order_header", {"company_tax_number"}, "varchar(21) NULL");

    AddTaxAmounts(step, "abmc_statement_charge_lineitem");
    PassTicks(step, 1);
    AddGrossUnitPrices(step, "abmc_statement_charge_lineitem");
    AddColumns(step, "abmc_statement_charge_lineitem", {"filed_date"}, "date NULL");

    AddColumns(step, "abmc_estimate_lineitem",
               {"gross_markup_amt", "gross_markup_qnty", "gross_markup_pct", "gross_nom_total_amt"}, kAmount);

    AddPurchaseHeaderTax(step, "abmc_check_header", "FK_ABMC_CHE_FKEY_TAX__ABMC_SAL", Keywords::Upper);
    AddPurchaseLineTax(step, "abmc_check_lineitem", Keywords::Upper);

    AddAndTighten(step, "abmc_general_journal_header", {"is_filed_txn"}, "bit", Keywords::Upper);
    AddColumns(step, "abmc_general_journal_lineitem", {"filed_date"}, "date NULL");
    return step.Finish();
}

// 10.7: the sales and purchase forms. Two flags of 10.6 start again at 0 under names that end in _bool.
DEFINE_LEGACY_STEP(ToEighth170) {
    LegacyStep step(transaction, progress, "170.0.8", kFrame);
    step.Send("alter table abmc_item_user delete is_used_on_purchase_trans", Skip(kAlreadyExists, kColumnNotFound));
    AddAndTighten(step, "abmc_item_user", {"is_used_on_purchase_trans_bool"}, "bit", Keywords::Upper);

    for (const char* table : {"abmc_invoice_header", "abmc_credit_memo_header", "abmc_sales_order_header",
                              "abmc_sales_receipt_header", "abmc_estimate_header"}) {
        AddAndTighten(step, table, {"is_amt_incl_tax_bool"}, "bit", Keywords::Lower);
        AddColumns(step, table, {"company_tax_number"}, "varchar(21) NULL");
    }
    for (const char* table :
         {"abmc_invoice_lineitem", "abmc_credit_memo_lineitem", "abmc_sales_order_lineitem",
          "abmc_sales_receipt_lineitem", "abmc_estimate_lineitem", "abmc_purchase_order_lineitem"}) {
        AddTaxAmounts(step, table);
        AddGrossUnitPrices(step, table);
    }
    for (const char* table : {"abmc_invoice_lineitem", "abmc_credit_memo_lineitem", "abmc_sales_receipt_lineitem"})
        AddColumns(step, table, {"filed_date"}, "date NULL");

    AddPurchaseHeaderTax(step, "abmc_bill_header", "FK_ABMC_BIL_FKEY_TAX__ABMC_SAL", Keywords::Lower);
    AddPurchaseHeaderTax(step, "abmc_credit_cardcharge_header", "FK_ABMC_CRE_FKEY_TAX__ABMC_SAL", Keywords::Lower);
    AddPurchaseLineTax(step, "abmc_bill_lineitem", Keywords::Lower);
    AddTaxCodeKey(step, "abmc_bill_lineitem", "FK_ABMC_BIL_FKEY_TAX__ABMC_SAL");
    AddPurchaseLineTax(step, "abmc_credit_cardcharge_lineitem", Keywords::Lower);
    AddTaxCodeKey(step, "abmc_credit_cardcharge_lineitem", "FK_ABMC_CRE_FKEY_TAX__ABMC_SAL");

    step.Send("alter table abmc_general_journal_header delete is_filed_txn", Skip(kAlreadyExists, kColumnNotFound));
    AddAndTighten(step, "abmc_general_journal_header", {"is_filed_txn_bool"}, "bit", Keywords::Lower);
    AddTaxCodeKey(step, "abmc_check_lineitem", "FK_ABMC_CHE_FKEY_TAX__ABMC_SAL");
    return step.Finish();
}

// 10.8: no step creates these, so most files have none of them.
DEFINE_LEGACY_STEP(ToNinth170) {
    LegacyStep step(transaction, progress, "170.0.9", kFrame);
    for (const char* text : {
             "alter table abmc_sales_tax_code delete foreign key fkey_purchase_tax_item_id;",
             "alter table abmc_sales_tax_code delete foreign key fkey_sales_tax_item_id;",
             "alter table abmc_sales_tax_code delete foreign key fkey_purchase_tax_code_id;",
             "alter table abmc_account_user delete foreign key fkey_sales_tax_code_id;",
             "alter table abmc_account_internal delete foreign key fkey_tax_agency_id;",
             "alter table abmc_vendor_user delete foreign key fkey_tax_on_sales_tracking_account_id;",
             "alter table abmc_vendor_user delete foreign key fkey_tax_on_purchases_tracking_account_id;",
             "alter table abmc_vendor_user delete foreign key fkey_sales_tax_code_id;",
             "alter table abmc_sales_tax_code delete purchase_tax_code_id;",
         })
        step.ExecuteWithSkip2(text, kColumnNotFound, kForeignKeyNotFound);
    return step.Finish();
}

// 10.9
DEFINE_LEGACY_STEP(ToTenth170) {
    LegacyStep step(transaction, progress, "170.0.10", kFrame);
    step.Send("alter table abmc_item_user\n rename gross_unit_cost_amt to gross_unit_price_amt",
              Skip(kAlreadyExists, kColumnNotFound));
    step.Send("alter table abmc_item_user\n rename gross_unit_cost_qnty to gross_unit_price_qnty",
              Skip(kAlreadyExists, kColumnNotFound));
    return step.Finish();
}

// 10.11: no amount included tax so far, so net and gross both equal the amount that the row holds.
DEFINE_LEGACY_STEP(ToTwelfth170) {
    LegacyStep step(transaction, progress, "170.0.12", kFrame);
    for (const char* table : {"abmc_bill_lineitem", "abmc_check_lineitem", "abmc_credit_cardcharge_lineitem"})
        FillWhereEmpty(step, table, kPurchaseLineCopies);
    for (const char* table :
         {"abmc_credit_memo_lineitem", "abmc_invoice_lineitem", "abmc_purchase_order_lineitem",
          "abmc_sales_order_lineitem", "abmc_sales_receipt_lineitem", "abmc_statement_charge_lineitem"})
        FillWhereEmpty(step, table, kSalesLineCopies);
    FillWhereEmpty(step, "abmc_estimate_lineitem", kMarkupCopies);
    FillWhereEmpty(step, "abmc_estimate_lineitem", kSalesLineCopies);
    FillWhereEmpty(step, "abmc_item_user", kItemCopies);
    return step.Finish();
}
