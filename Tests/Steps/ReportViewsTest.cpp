// The report views of lists and transactions, and who may read them.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>
#include <tuple>
#include <vector>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The SQL quotes are part of the text, because Insert puts its values into the statement as they
// are given. A definition with another owner does not show up in the views.
const std::string kOwnFields = "'{086E176F-79E4-4900-A1E3-9FEC8812518A}'";
const std::string kAlderInHex = "4e414d452d3030303030303030303031"; // "NAME-00000000001"

class ReportViews : public ::testing::Test {
protected:
    // `from` begins with the name of a view.
    Texts Select(const std::string& columns, const std::string& from) {
        // Whatever follows the view's name, such as WHERE or ORDER BY, is simply passed on. Each
        // row comes back as one text with bars between its columns.
        return company.Rows("SELECT " + columns + " FROM ZVReportAdminGroup." + from);
    }

    std::string Transactions(const std::string& type) {
        // LIST is an aggregate, so there is one row even when the view is empty. Then at(0) is the
        // empty text and does not throw.
        return Select("LIST(transaction_id ORDER BY transaction_id)", "v_txn_" + type + "_hdr").at(0);
    }

    // The views on which someone holds a right of their own.
    Texts Granted(const std::string& grantee) {
        // The rows are those that name the grantee itself, so what a user gets through a group is
        // not found here. DISTINCT is needed because the catalog keeps a row per grantor.
        return company.Rows(R"(
            SELECT DISTINCT t.table_name
              FROM SYS.SYSTABLEPERM AS p
              JOIN SYS.SYSTAB AS t ON t.table_id = p.stable_id
              JOIN SYS.SYSUSER AS u ON u.user_id = p.grantee
             WHERE t.table_type = 21 AND u.user_name = ')" +
                            grantee + "'");
    }

    // The names of a view's columns in order, separated by blanks.
    std::string Columns(const std::string& view) {
        // Because of the order by colno, the shape tests compare the positions of the columns as
        // well as their names.
        return company.Value("SELECT LIST(cname, ' ' ORDER BY colno) FROM SYS.SYSCOLUMNS "
                             "WHERE creator = 'ZVReportAdminGroup' AND tname = '" +
                             view + "'");
    }

    // GoogleTest makes a new fixture object for each test, so every test starts from its own
    // upgraded company and may change it without undoing anything.
    Company company = Company::Upgraded();
};

TEST_F(ReportViews, ListsShowLiveEntriesAndHideNumbers) {
    company.Execute(R"(
        UPDATE abmc_vendor_user SET is_delete_pending_bool = 1 WHERE vendor_id = 6;
        UPDATE abmc_item_user SET sales_price_amt = NULL, sales_price_qnty = 7.5 WHERE item_id = 3)");

    // Number 6 is missing because its vendor was marked for deletion above. The other entries keep
    // their numbers, and type_id follows the kind of name.
    EXPECT_THAT(Select("id, type_id, name_type", "v_lst_names ORDER BY id"),
                ElementsAre("1|0|Customer", "2|0|Customer", "3|0|Customer", "4|1|Vendor", "5|1|Vendor", "7|1|Vendor",
                            "8|2|Employee", "9|3|Other"));
    // The identifier appears as hexadecimal text of its characters. Entry 9 has none and shows
    // NULL.
    EXPECT_THAT(Select("cf_name_id", "v_lst_names WHERE id IN (1, 9) ORDER BY id"), ElementsAre(kAlderInHex, "NULL"));
    EXPECT_THAT(Select("name, credit_limit_amt, end_balance_amt, open_date", "v_lst_customer WHERE id = 1"),
                ElementsAre("Alder Courier Service|2000.00000|50.00000|2004-12-01"));
    // DISTINCT returning one row means that all vendors show the same placeholder in place of
    // their number.
    EXPECT_THAT(Select("DISTINCT tax_identifier", "v_lst_vendor"), ElementsAre("**Hidden**"));
    EXPECT_THAT(Select("DISTINCT bank_number", "v_lst_account"), ElementsAre("**Hidden**"));
    // Item 3 has lost its sales_price_amt, so the view falls back to sales_price_qnty and shows
    // 7.50000. Item 1 still shows its own amount.
    EXPECT_THAT(Select("sales_price_amt, unit_cost_amt", "v_lst_item WHERE id IN (1, 3) ORDER BY id"),
                ElementsAre("50.00000|0.00000", "7.50000|120.00000"));
    EXPECT_THAT(Select("COUNT(*)", "v_lst_fixed_asset"), ElementsAre("15"));
    EXPECT_THAT(
        Select("address_line2, is_definition, is_used_on_transaction", "v_lst_contacts WHERE name_id = 3 ORDER BY 2"),
        ElementsAre("31 Canal Walk|0|1", "7 Mill Street|1|0"));
    // The list identifier is calculated from the entry's number 2, its time stamp and a number for
    // the kind of list, so it is compared with what the function itself returns.
    EXPECT_THAT(Select("date_minimum_days, list_ident", "v_lst_terms WHERE id = 2"),
                ElementsAre("5|" + company.Value("SELECT GetListId(2, 1101859200, 6)")));
    EXPECT_THAT(Select("txn_ident", "v_lst_time_activity"), ElementsAre("1-1110240000"));
}

TEST_F(ReportViews, FullNamesReachFiveLevelsUp) {
    // Class 2 lies in class 1; each of 3 to 6 in the one before; 8 in one that is missing.
    for (const int id : {3, 4, 5, 6, 8})
        Insert(company, "abmc_class",
               {{"class_id", std::to_string(id)},
                {"parent_id", std::to_string(id - 1)},
                {"name", std::to_string(id)},
                {"is_deleted_bool", "1"}});
    // The columns are the number, the topmost class's number, the name, the full name and the
    // topmost name. Class 5 ends a chain of five names, which still fits. Class 6 would need a
    // sixth and gets dots. Class 8 has parent 7, which does not exist, so an empty name stands
    // before the colon. The inserted classes are marked deleted and are shown all the same.
    EXPECT_THAT(Select("*", "v_lst_class_fullname WHERE id IN (1, 2, 5, 6, 8) ORDER BY id"),
                ElementsAre("1|1|Shop|Shop|Shop", "2|1|Workshop|Shop:Workshop|Shop", "5|1|5|Shop:Workshop:3:4:5|Shop",
                            "6|NULL|6|...|...", "8|NULL|8|:8|NULL"));
}

TEST_F(ReportViews, CustomFieldsJoinTheProductsDefinitionsWithLiveEntries) {
    // The flag is the name of a column, so one helper can define fields for customers and for
    // items. Texts must bring their own SQL quotes.
    const auto define = [&](const char* position, const char* name, const char* flag, const std::string& owner) {
        Insert(company, "abmc_custom_field_type",
               {{"custom_field_position", position}, {"custom_field_name", name}, {flag, "1"}, {"owner_guid", owner}});
    };
    define("0", "'Area'", "is_for_customer_bool", kOwnFields);
    // Has the same position and flag as Area and differs in the owner alone. If the owner were
    // ignored, the customer view would return a second row for the same field.
    define("0", "'Add-on'", "is_for_customer_bool", "'{other}'");
    // Item fields are stored with another position than their definition: the value 'Red' is saved
    // below at position 2 and has to meet this definition at 32.
    define("32", "'Colour'", "is_for_item_bool", kOwnFields);
    company.Execute(R"(
        INSERT INTO abmc_custom_field (abm_id, position, field)
        VALUES ('NAME-00000000010', 0, 'Deleted'), ('NAME-00000000004', 0, 'Foundry'), ('ITEM-00000000003', 2, 'Red'))");

    // One row proves two things: the definition of the other owner is not joined, and the value
    // saved for NAME-00000000010, an entry that is not live, is left out.
    EXPECT_THAT(Select("*", "v_cf_customer"), ElementsAre(kAlderInHex + "|0|Area|4|Harbor district"));
    EXPECT_THAT(Select("field", "v_cf_vendor"), ElementsAre("Foundry"));
    EXPECT_THAT(Select("field", "v_cf_employee"), IsEmpty());
    EXPECT_THAT(Select("field", "v_cf_name ORDER BY 1"), ElementsAre("Foundry", "Harbor district"));
    EXPECT_THAT(Select("position, name, field", "v_cf_item"), ElementsAre("32|Colour|Red"));
}

TEST_F(ReportViews, LinksLeaveOutPayrollAndBudgetsKnowTheFiscalYear) {
    // Each update disqualifies one link in its own way: link 2 by the type at its first end, link
    // 3 by the type at its second, link 4 as information only. Of the first five, links 1 and 5
    // remain.
    company.Execute(R"(
        UPDATE abmc_transaction_link SET transaction_1_view = 20 WHERE link_id = 2;
        UPDATE abmc_transaction_link SET transaction_2_view = 33 WHERE link_id = 3;
        UPDATE abmc_transaction_link SET is_information_only_bool = 1 WHERE link_id = 4)");
    EXPECT_THAT(Select("link_id, transaction_1_id, amount_amt", "v_txn_link WHERE link_id <= 5 ORDER BY 1"),
                ElementsAre("1|3|10.00000", "5|9|530.00000"));

    Insert(company, "abmc_budget", {{"account_id", "17"}});
    EXPECT_THAT(Select("account_id, fiscal_year_first_month", "v_budget"), ElementsAre("17|1"));
}

// The map gives the transactions expected for each type. The liability views do not fit in,
// because their headers call the number transaction_id_h, and Transactions asks for
// transaction_id.
TEST_F(ReportViews, EachTransactionStandsInTheViewsOfItsType) {
    // Check 31 is memorized; the estimate and the orders do not post.
    const std::map<std::string, std::string> expected = {
        {"invoice", "9,16"},     {"received_payment", "10"}, {"estimate", "7"},      {"sales_order", "8"},
        {"credit_memo", "17"},   {"sales_receipt", "2,18"},  {"charge", "19"},       {"bill", "4,14,29"},
        {"bill_check", "13"},    {"bill_cc", "15"},          {"item_receipt", "22"}, {"po", "3"},
        {"vendor_credit", "12"}, {"check", "5,27"},          {"cc_charge", "20"},    {"cc_credit", "21"},
        {"deposit", "11"},       {"transfer", "28"},         {"journal", "1,30"},    {"assembly", "6"},
        {"inv_adjust", "23"},    {"paycheck", "24"},         {"paycheck_acct", "24"}};
    for (const auto& [type, ids] : expected) {
        EXPECT_EQ(Transactions(type), ids) << type;
        // Each transaction has exactly one line with is_source set, so the line view must give the
        // same list as the header view. A second source line would repeat a number.
        EXPECT_THAT(
            Select("LIST(transaction_id ORDER BY transaction_id)", "v_txn_" + type + "_line WHERE is_source = 1"),
            ElementsAre(ids))
            << type;
    }

    company.Execute("UPDATE abmc_invoice_header SET is_no_post_bool = 1 WHERE transaction_id = 9");
    EXPECT_EQ(Transactions("invoice"), "16");
    EXPECT_THAT(Select("account_id, amount_amt", "v_txn_invoice_line_inv WHERE target_id = 91 ORDER BY 1"),
                ElementsAre("5|-200.00000", "16|200.00000"));
}

TEST_F(ReportViews, LinesRepeatTheirHeaderAndFillWhatTheirTypeLacks) {
    EXPECT_THAT(Select("txn_ident, customer_id_h, po_num, is_paid_h, vendor_id_h, txnline_ident, item_id, amount_amt, "
                       "quantity_qnty, is_item_from_sales_order, is_receipt",
                       "v_txn_invoice_line WHERE target_id = 91"),
                ElementsAre("9-1106179200|2|AC-77|1|NULL|5B-1106179200|4|-400.00000|-1.00000|1|0"));
    // What a transfer lacks is filled with 0 in some columns and NULL in others, and reports see
    // the difference. The line identifier starts with 118, which is 280 in hexadecimal.
    EXPECT_THAT(Select("txn_ident, end_balance_amt, cogs_amt, quantity_qnty, LEFT(txnline_ident, 4)",
                       "v_txn_transfer_line WHERE is_source = 1"),
                ElementsAre("NULL|0|NULL|0|118-"));
    // This view names the column without the _h that most of the header views give it, as the
    // shape test below also expects.
    EXPECT_THAT(Select("custom_style_id", "v_txn_received_payment_hdr"), ElementsAre("NULL"));
    // The identifier has 16 characters, and each takes two hexadecimal digits, which makes 32.
    EXPECT_THAT(Select("item_id_h, LENGTH(cf_item_id_h)", "v_txn_assembly_hdr"), ElementsAre("4|32"));

    // A line without quantity and amount counts as one unit sold, or on a credit memo as one taken back.
    for (const std::string table : {"abmc_invoice_lineitem", "abmc_credit_memo_lineitem"})
        company.Execute("UPDATE " + table +
                        " SET quantity_qnty = NULL, foreign_amount_amt = 0, amount_amt = NULL, amount_qnty = 3");
    EXPECT_THAT(
        Select("quantity_qnty, amount_amt", "v_txn_invoice_line WHERE target_id IN (90, 91) ORDER BY target_id"),
        ElementsAre("NULL|3.00000", "-1.00000|3.00000"));
    EXPECT_THAT(Select("quantity_qnty", "v_txn_credit_memo_line WHERE target_id = 171"), ElementsAre("1.00000"));
}

TEST_F(ReportViews, RefundsAndInventoryTransfersHaveTheirViews) {
    // The two names are beginnings of table names: each gets a header and one line, with the same
    // numbers in both pairs.
    for (const std::string tables : {"abmc_customer_refund", "abmc_inventory_transfer"}) {
        Insert(company, tables + "_header",
               {{"transaction_id", "40"},
                {"timestamp_tms", "5"},
                {"is_memorized_transaction_bool", "0"},
                {"is_no_post_bool", "0"}});
        Insert(company, tables + "_lineitem", {{"transaction_id", "40"}, {"target_id", "400"}});
    }
    company.Execute("UPDATE abmc_inventory_transfer_lineitem SET quantity_qnty = NULL, derived_OnHand_qnty = 6");
    EXPECT_THAT(Select("txn_ident, txnline_ident, amount_amt", "v_txn_ar_refund_line"),
                ElementsAre("28-5|190-5|0.00000"));
    // The quantity was set to NULL, so the view takes derived_OnHand_qnty, which is 6.
    EXPECT_THAT(Select("txn_ident, txnline_ident, quantity_qnty", "v_txn_inv_transfer_line"),
                ElementsAre("28-5|190-5|6.00000"));
}

TEST_F(ReportViews, AccountViewsOfPayrollNameNobody) {
    // The line's own payroll_date is a plain 0 filler. The real date is in the header's column,
    // payroll_date_h.
    EXPECT_THAT(Select("employee_id_h, amount_amt, wage_base_amt, payroll_date, payroll_date_h",
                       "v_txn_paycheck_line WHERE target_id = 242"),
                ElementsAre("8|-90.00000|600.00000|0|2005-03-15"));
    // The header knows vendor 7, but the line's vendor_id and memo are fillers of 0, so a report
    // has to read the vendor from the _h column.
    EXPECT_THAT(Select("transaction_id_h, vendor_id_h, vendor_id, memo", "v_txn_pay_liab_line WHERE is_source = 1"),
                ElementsAre("25|7|0|0"));
    EXPECT_THAT(Select("amount_amt", "v_txn_pay_liab_adj_acct_line ORDER BY target_id"),
                ElementsAre("12.00000", "-12.00000"));
    // Searches the catalog and not a list of views, so an account view added later is covered if
    // its name fits the pattern. The full views are not matched, since their names lack acct.
    EXPECT_THAT(company.Rows(R"(
        SELECT tname, cname FROM SYS.SYSCOLUMNS
         WHERE tname LIKE 'v_txn_pay%acct%'
           AND (cname LIKE '%employee%' OR cname LIKE 'contact%' OR cname LIKE 'vendor%' OR cname LIKE 'email%'
                OR cname LIKE '%wage_base%'))"),
                IsEmpty());
}

// Removes the first `word`, with the blank before it; with `replacement`, puts that in its place.
std::string Replaced(std::string text, const std::string& word, const std::string& replacement = "") {
    // Blanks are put around both text and word so that whole words match, also at either end:
    // cleared_type is not found inside cleared_type_h. The extra blank in front shifts the text by
    // one, so the position of the found blank is that of the word in the original text. In "a bc
    // d", bc is found at 2.
    const std::size_t at = (" " + text + " ").find(" " + word + " ");
    // A word that is not there leaves a mark in the result, so the comparison fails and names the
    // word that the test expected.
    if (at == std::string::npos)
        return text + " (no " + word + ")";
    // Removal starts at the blank before the word; the first word has none, so the blank after it
    // goes instead. "a bc d" without bc becomes "a d", and without a it becomes "bc d".
    return replacement.empty() ? text.erase(at == 0 ? 0 : at - 1, word.size() + 1)
                               : text.replace(at, word.size(), replacement);
}

TEST_F(ReportViews, TransactionViewsShareOneShape) {
    const std::string header =
        "cf_name_id cleared_type_h contact_id_h currency_id_h custom_style_id_h customer_id_h customer_message_id "
        "db_created_tms db_modified_tms delivery_date doc_num_h due_date_h employee_id_h end_balance_amt "
        "exchange_rate_h expected_date fob is_active is_condensed is_deposited_h is_finance_charge "
        "is_home_currency_adjustment is_opening_balance is_paid_h is_purchase_h is_purchase_order_h is_received_h "
        "is_refunded is_sale_h is_shown_in_home_currency item_id_h last_auditable_action last_edit_by memo_h "
        "modtimestamp_tms other other_id_h payment_method_id_h po_num sales_order_num sales_rep_id "
        "sales_tax_code_id_h ship_date ship_to_id ship_to_name_id ship_via_id target_id_h tax_code_id_h terms_id "
        "trans_num transaction_date_h transaction_id transaction_name_type_h transaction_view_type_h txn_ident "
        "vendor_id_h vendor_message";
    const std::string line =
        "cf_item_id account_id amount_amt bank_account_type bank_ref_name billed_date class_id cleared_type cogs_amt "
        "contact_id currency_id customer_id doc_num due_date employee_id estimate_amt exchange_rate "
        "foreign_amount_amt is_adjustment is_applied_discount is_arap is_based_on_time_activity is_begin_balance "
        "is_build is_deposited is_discount is_estimated is_gain_loss_target is_groupend_row is_inactive is_invoiced "
        "is_item_from_estimate is_item_from_sales_order is_less_cashback is_manually_closed is_paid is_purchase "
        "is_purchase_order is_receipt is_received is_sale is_sales_order is_source is_trans_tax "
        "is_uses_billed_date is_value_adjust item_id lineitem_name_type manufacturer_part_num markup_amt "
        "markup_amt_pct memo next_target_id nom_total_amt open_balance_amt open_qnty other_id other1 other2 "
        "payment_entry_type payment_method_id quantity_qnty reconcile_date reimbursed_type sales_order_qnty "
        "sales_tax_code_id service_date sibling_account_id site_id target_id tax_code_id taxable_discount_amt "
        "transaction_date transaction_name_type transaction_view_type txnline_ident unit_id unit_price_amt "
        "unit_price_pct vendor_id";
    // These types share one list of columns, so reports can combine their views. A column added to
    // one of the views has to be added to the others, or become an exception below.
    for (const std::string type :
         {"invoice",  "received_payment", "estimate", "sales_order", "credit_memo", "sales_receipt",
          "charge",   "ar_refund",        "bill",     "bill_check",  "bill_cc",     "item_receipt",
          "po",       "vendor_credit",    "check",    "cc_charge",   "cc_credit",   "deposit",
          "transfer", "journal",          "assembly", "inv_adjust"}) {
        // Both start afresh for each type, so an exception made for one does not reach the next.
        std::string expectedHeader = header, expectedLine = line;
        // An assembly builds an item and has no name, so the item's identifier takes the place of
        // the name's, at the same position.
        if (type == "assembly")
            expectedHeader = Replaced(header, "cf_name_id", "cf_item_id_h");
        if (type == "received_payment" || type == "ar_refund")
            expectedHeader = Replaced(header, "custom_style_id_h", "custom_style_id");
        // The line views of these four types have no line identifier.
        if (type == "received_payment" || type == "bill_check" || type == "bill_cc" || type == "assembly")
            expectedLine = Replaced(line, "txnline_ident");
        EXPECT_EQ(Columns("v_txn_" + type + "_hdr"), expectedHeader) << type;
        // A line view is the header's columns followed by the line's own. The suffix _h keeps
        // pairs such as due_date_h and due_date apart, as a view cannot have two columns of one
        // name.
        EXPECT_EQ(Columns("v_txn_" + type + "_line"), expectedHeader + " " + expectedLine) << type;
    }
}

TEST_F(ReportViews, PayrollAccountViewsLeaveOutWhoWasPaid) {
    // Columns marked * are in the full views only.
    const std::map<std::string, std::pair<std::string, std::string>> columns = {
        {"paycheck",
         {"*contact_id_h currency_id_h db_created_tms db_modified_tms do_not_accrue_time doc_num_h *email *email_date "
          "*employee_id_h exchange_rate_h is_voided_h last_auditable_action last_edit_by memo_h modtimestamp_tms "
          "pay_period_begin_date pay_period_end_date payroll_date_h target_id_h trans_num transaction_date_h "
          "transaction_id transaction_view_type_h",
          "account_id amount_amt calculated_amt class_id cleared_type *contact_id currency_id *customer_id doc_num "
          "*employee_id exchange_rate foreign_amount_amt hours_worked_time income_subject_to_tax_amt "
          "is_gain_loss_target is_groupend_row is_has_payitem is_purchase is_source *item_id *lineitem_name_type memo "
          "next_target_id payroll_date payroll_item_id quantity_amt rate_amt rate_pct reconcile_date reimbursed_type "
          "sibling_account_id target_id *tips_wage_base_amt transaction_date *transaction_name_type "
          "transaction_view_type *wage_base_amt workers_comp_code_rate_amt year_to_date_amt"}},
        {"pay_liab",
         {"accrual_period_begin_date affects_accounts_type *contact_id_h currency_id_h db_created_tms db_modified_tms "
          "doc_num_h exchange_rate_h is_voided last_auditable_action last_edit_by memo_h modtimestamp_tms *other_id_h "
          "payroll_date_h period_description settlement_date target_id_h trans_num transaction_date_h "
          "transaction_id_h *transaction_name_type_h transaction_view_type_h *vendor_id_h",
          "account_id amount_amt class_id cleared_type *contact_id currency_id *customer_id doc_num exchange_rate "
          "foreign_amount_amt is_has_payitem is_paid is_purchase is_source *lineitem_name_type memo next_target_id "
          "open_balance_amt *other_id payroll_date payroll_item_id reconcile_date reimbursed_type sibling_account_id "
          "target_id transaction_date transaction_id *transaction_name_type transaction_view_type *vendor_id"}},
        {"pay_liab_adj",
         {"affects_accounts_type currency_id_h db_created_tms db_modified_tms doc_num_h *employee_id_h exchange_rate_h "
          "is_condensed is_voided last_auditable_action last_edit_by memo_h modtimestamp_tms pay_period_begin_date "
          "pay_period_end_date payroll_date_h target_id_h trans_num transaction_date_h transaction_id_h "
          "transaction_view_type_h",
          "account_id amount_amt calculated_amt class_id cleared_type currency_id doc_num *employee_id exchange_rate "
          "*experience_mod_rate_pct foreign_amount_amt hours_worked_time income_subject_to_tax_amt "
          "is_gain_loss_target is_has_payitem is_source *lineitem_name_type memo next_target_id payroll_date "
          "payroll_item_id rate_amt rate_pct reconcile_date reimbursed_type sibling_account_id target_id "
          "*tips_wage_base_amt transaction_date transaction_id *transaction_name_type transaction_view_type "
          "*wage_base_amt workers_comp_code_rate_amt"}}};
    // Takes its text by value, because std::erase changes it. Without the stars the list is that
    // of the full view.
    const auto full = [](std::string marked) {
        std::erase(marked, '*');
        return marked;
    };
    // Keeps the words without a star. For "*email memo_h *item_id" the result is "memo_h".
    const auto account = [](const std::string& marked) {
        std::string kept;
        for (std::size_t begin = 0; begin < marked.size();) {
            // After the last word find returns npos, which min turns into the length. Then begin
            // goes past the end and the loop stops.
            const std::size_t end = std::min(marked.find(' ', begin), marked.size());
            // The blank is put before each kept word except the first, so words that are skipped
            // leave no double blanks behind.
            if (marked[begin] != '*')
                kept += (kept.empty() ? "" : " ") + marked.substr(begin, end - begin);
            begin = end + 1;
        }
        return kept;
    };
    for (const auto& [type, marked] : columns) {
        const auto& [header, line] = marked;
        EXPECT_EQ(Columns("v_txn_" + type + "_hdr"), full(header)) << type;
        EXPECT_EQ(Columns("v_txn_" + type + "_line"), full(header + " " + line)) << type;
        EXPECT_EQ(Columns("v_txn_" + type + "_acct_hdr"), account(header)) << type;
        EXPECT_EQ(Columns("v_txn_" + type + "_acct_line"), account(header + " " + line)) << type;
        // The account views may hide columns but no rows, so each must count as many as its full
        // view.
        for (const std::string view : {"_hdr", "_line"})
            EXPECT_EQ(Select("COUNT(*)", "v_txn_" + type + "_acct" + view), Select("COUNT(*)", "v_txn_" + type + view))
                << type << view;
    }
}

TEST_F(ReportViews, AQuantityLeftOutCountsOneUnitInTheDirectionOfItsType) {
    // Wheels without quantity, unit percentage or amount. A purchase comes in, a refund of one goes out.
    const std::vector<std::tuple<std::string, int, std::string, std::string>> cases = {
        {"bill", 4, "bill", "1.00000"},
        {"bill", 12, "vendor_credit", "-1.00000"},
        {"check", 5, "check", "1.00000"},
        {"credit_cardcharge", 20, "cc_charge", "1.00000"},
        {"credit_cardcharge", 21, "cc_credit", "-1.00000"},
        {"purchase_order", 3, "po", "1.00000"},
        {"inventory_adjust", 23, "inv_adjust", "1.00000"},
        // The assembly passes a unit percentage of 0, which leaves the quantity as it is.
        {"item_assembly", 6, "assembly", "NULL"}};
    // Bills and vendor credits share a table, as do card charges and card credits. Both of a pair
    // get the same update, so the sign has to come from the type of the transaction: bill 4 gives
    // 1 and vendor credit 12 gives -1.
    for (const auto& [table, transaction, type, quantity] : cases) {
        std::string set = "item_id = 2, quantity_qnty = NULL, foreign_amount_amt = 0";
        // Without a percentage and with a unit price of 40, these lines name a price but neither
        // quantity nor amount, which is when the view assumes one unit.
        if (type != "assembly")
            set += ", unit_price_pct = NULL, unit_price_amt = 40";
        // The flag marks the line as a purchase. Assemblies and inventory adjustments are left as
        // they are.
        if (type != "assembly" && type != "inv_adjust")
            set += ", is_purchase_bool = 1";
        // Order lines also have foreign_amount_qnty, which is cleared along with the amount. The
        // sale flag is taken away so that the line is a purchase alone.
        if (type == "po")
            set += ", is_sale_bool = 0, foreign_amount_qnty = NULL";
        company.Execute("UPDATE abmc_" + table + "_lineitem SET " + set +
                        " WHERE transaction_id = " + std::to_string(transaction));
        // The update made all lines of the transaction alike, so DISTINCT has to return a single
        // row. A line treated differently would add a second one.
        EXPECT_THAT(Select("DISTINCT quantity_qnty",
                           "v_txn_" + type + "_line WHERE transaction_id = " + std::to_string(transaction)),
                    ElementsAre(quantity))
            << type;
    }

    // A subtotal is no item that is counted.
    company.Execute(
        "UPDATE abmc_bill_lineitem SET item_id = 8, quantity_qnty = NULL, unit_price_pct = NULL, foreign_amount_amt = 0 "
        "WHERE transaction_id = 22");
    // NULL and not 1: item 8 is a subtotal, and no unit is assumed for it although quantity and
    // amount are missing as above.
    EXPECT_THAT(Select("DISTINCT quantity_qnty", "v_txn_item_receipt_line"), ElementsAre("NULL"));
}

TEST_F(ReportViews, AnAmountLeftOutFallsBackToItsQuantityOnSalesFormsAndPaychecksOnly) {
    const std::vector<std::tuple<std::string, int, std::string, std::string>> cases = {
        {"abmc_purchase_order", 3, "po", "7.00000"},
        {"abmc_statement_charge", 19, "charge", "7.00000"},
        {"abmc_bill", 4, "bill", "0.00000"},
        {"abmc_deposit", 11, "deposit", "0.00000"},
        {"abmc_general_journal", 1, "journal", "0.00000"},
        {"es_paycheck", 24, "paycheck", "7.00000"},
        {"es_liability_payment", 25, "pay_liab", "0.00000"},
        {"es_liability_adjust", 26, "pay_liab_adj", "0.00000"}};
    for (const auto& [tables, transaction, type, amount] : cases) {
        const std::string which = " WHERE transaction_id = " + std::to_string(transaction);
        // Not all of these tables have amount_qnty, and an UPDATE that names a missing column
        // would fail, so the catalog is asked first.
        const bool hasQuantity = company.Value("SELECT COUNT(*) FROM SYS.SYSCOLUMNS WHERE tname = '" + tables +
                                               "_lineitem' AND cname = 'amount_qnty'") == "1";
        // Where the column exists it is set to 7, so the result tells whether the view used it:
        // 7.00000 means that it did, 0.00000 that the missing amount became 0.
        company.Execute("UPDATE " + tables + "_lineitem SET amount_amt = NULL" +
                        (hasQuantity ? ", amount_qnty = 7" : "") + which);
        // The views of liability payments and adjustments call the header's number
        // transaction_id_h. The prefix pay_liab covers both.
        const std::string key = type.starts_with("pay_liab") ? "transaction_id_h" : "transaction_id";
        EXPECT_THAT(
            Select("DISTINCT amount_amt", "v_txn_" + type + "_line WHERE " + key + " = " + std::to_string(transaction)),
            ElementsAre(amount))
            << type;
    }
}

TEST_F(ReportViews, EachTypeKeepsWhatItsFilterLetsThrough) {
    // Bills, item receipts and vendor credits are told apart by this type in one header table.
    // With type 10, transaction 29 leaves the bills and must not turn up among the other two.
    company.Execute("UPDATE abmc_bill_header SET transaction_view_type = 10 WHERE transaction_id = 29");
    EXPECT_EQ(Transactions("bill"), "4,14");
    EXPECT_EQ(Transactions("item_receipt"), "22");
    EXPECT_EQ(Transactions("vendor_credit"), "12");

    // Paychecks and liability adjustments are tested for posting only, liability payments for memorizing only.
    company.Execute(R"(
        UPDATE es_paycheck_header SET is_no_post_bool = 1;
        UPDATE es_liability_adjust_header SET is_no_post_bool = 1;
        UPDATE es_liability_payment_header SET is_memorized_transaction_bool = 1)");
    // An empty text means that the view has no rows left. The checks below ask an account view and
    // a line view as well, since each view has to filter for itself.
    EXPECT_EQ(Transactions("paycheck"), "");
    EXPECT_EQ(Select("LIST(transaction_id)", "v_txn_paycheck_acct_line").at(0), "");
    EXPECT_EQ(Select("LIST(transaction_id_h)", "v_txn_pay_liab_line").at(0), "");
    EXPECT_EQ(Select("LIST(transaction_id_h)", "v_txn_pay_liab_adj_acct_hdr").at(0), "");

    // An invoice without lines; transfers that are memorized, that do not post, and one whose line has no quantity.
    Insert(company, "abmc_invoice_header",
           {{"transaction_id", "50"}, {"is_memorized_transaction_bool", "0"}, {"is_no_post_bool", "0"}});
    EXPECT_EQ(Transactions("invoice"), "9,16,50");
    // A line view joins headers with lines, so a header without lines appears in the header view
    // only.
    EXPECT_THAT(Select("transaction_id", "v_txn_invoice_line WHERE transaction_id = 50"), IsEmpty());
    // Transfer 41 is memorized and 42 does not post, so each is stopped by one half of the filter.
    // Only 43 passes both.
    for (const auto& [transaction, memorized, noPost] :
         {std::tuple{"41", "1", "0"}, {"42", "0", "1"}, {"43", "0", "0"}}) {
        Insert(company, "abmc_inventory_transfer_header",
               {{"transaction_id", transaction},
                {"is_memorized_transaction_bool", memorized},
                {"is_no_post_bool", noPost}});
        Insert(company, "abmc_inventory_transfer_lineitem",
               {{"transaction_id", transaction}, {"target_id", std::string(transaction) + "0"}});
    }
    // Neither a quantity nor derived_OnHand_qnty was given for transfer 43, so nothing is left to
    // fall back to and the quantity stays NULL.
    EXPECT_THAT(Select("transaction_id, quantity_qnty", "v_txn_inv_transfer_line"), ElementsAre("43|NULL"));
    EXPECT_EQ(Select("LIST(transaction_id)", "v_txn_inv_transfer_hdr").at(0), "43");

    // Inventory lines show what is stored; lists without a time stamp have no list identifier.
    company.Execute(R"(
        UPDATE abmc_invoice_inventory_lineitem SET amount_amt = NULL, foreign_amount_amt = NULL WHERE target_id = 91;
        UPDATE abmc_class SET timestamp_tms = NULL WHERE class_id = 1)");
    // The ordinary line views replace a missing amount by a quantity or 0. This one passes NULL
    // through.
    EXPECT_THAT(Select("DISTINCT amount_amt, foreign_amount_amt", "v_txn_invoice_line_inv WHERE target_id = 91"),
                ElementsAre("NULL|NULL"));
    EXPECT_THAT(Select("list_ident", "v_lst_class WHERE id = 1"), ElementsAre("NULL"));
}

TEST_F(ReportViews, AMemberOfARoleGroupReadsItsViewsAndNoOthers) {
    // The number of views on which each group holds a right of its own. A view added for a group
    // changes its number here and perhaps the total of 114 below.
    const std::map<std::string, std::size_t> viewCounts = {{"ZVPayrollGroup", 28}, {"ZVARGroup", 56},
                                                           {"ZVAPGroup", 53},      {"ZVAccountingGroup", 99},
                                                           {"ZVBankingGroup", 42}, {"ZVInventoryGroup", 34}};
    // Gathers the views of four groups. Many views belong to more than one of them, since their
    // counts add up to 236 while 114 different names remain.
    Texts all = Granted("ZVAccountingGroup");
    for (const char* group : {"ZVPayrollGroup", "ZVARGroup", "ZVAPGroup"})
        std::ranges::copy(Granted(group), std::back_inserter(all));
    std::ranges::sort(all);
    // std::unique removes only neighbours that are equal, so it relies on the sort before it.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 114u);

    for (const auto& [group, count] : viewCounts) {
        const std::string user = "member_of_" + group;
        company.Execute("GRANT CONNECT TO " + user + " IDENTIFIED BY secret; GRANT MEMBERSHIP IN GROUP " + group +
                        " TO " + user);
        // The queries run as a member and not as the group, which tests that the rights really
        // pass on to users.
        auto connection = company.Database().LogIn(user, "secret");
        const Texts granted = Granted(group);
        EXPECT_EQ(granted.size(), count) << group;
        for (const std::string& view : all) {
            const auto result = connection.Execute("SELECT * FROM ZVReportAdminGroup." + view);
            // Positive codes are warnings, such as 100 for no row, and min turns them into 0. A
            // granted view must therefore give 0, and any other must give -121, permission denied.
            // Granted returns no name twice, so the count is 0 or 1.
            EXPECT_EQ(std::min(result.code, 0), std::ranges::count(granted, view) ? 0 : -121)
                << group << " on " << view << ": " << result.message;
        }
    }
}

TEST_F(ReportViews, AnUpgradeRevokesTheOwnRightsOfDirectMembersOnly) {
    // Ann Lee is a direct member of ZVReportGroup; indirect belongs to it only through ZVARGroup.
    // The blank, semicolon and hyphens make her name fail in a REVOKE that does not quote it. The
    // last grant gives ZVARGroup, itself a direct member, a right beyond its usual ones.
    company.Execute(R"(
        GRANT CONNECT TO "Ann Lee; --";
        GRANT CONNECT TO indirect;
        GRANT MEMBERSHIP IN GROUP ZVReportGroup TO "Ann Lee; --";
        GRANT MEMBERSHIP IN GROUP ZVARGroup TO indirect;
        GRANT SELECT, INSERT, UPDATE, DELETE ON ZVAdminGroup.abmc_class TO "Ann Lee; --", indirect;
        GRANT SELECT ON ZVAdminGroup.abmc_terms TO "Ann Lee; --" WITH GRANT OPTION;
        GRANT REFERENCES ON ZVAdminGroup.abmc_todo TO "Ann Lee; --";
        GRANT SELECT ON ZVReportAdminGroup.v_txn_paycheck_hdr TO ZVARGroup)");
    // SQL Anywhere allows names of up to 128 characters. Using one for the user and the table
    // alike makes the statement that revokes the right as long as it can get.
    const std::string longest(128, 'n');
    company.Execute("CREATE TABLE ZVAdminGroup." + longest + " (a INTEGER); GRANT CONNECT TO " + longest +
                    "; GRANT MEMBERSHIP IN GROUP ZVReportGroup TO " + longest + "; GRANT SELECT ON " + longest +
                    " TO " + longest);
    // The company is already upgraded, so this is a repeated upgrade, and the rights must be
    // revoked then too.
    ASSERT_TRUE(company.Upgrade().status.Succeeded());

    // The four letters stand for select, insert, delete and update. Ann Lee's rights on abmc_class
    // and abmc_terms are gone, and so are those of the long name. Her row for abmc_todo remains
    // with NNNN, because REFERENCES is none of the four. The user indirect keeps all of them.
    EXPECT_THAT(company.Rows(R"(
        SELECT u.user_name, t.table_name, p.selectauth || p.insertauth || p.deleteauth || p.updateauth
          FROM SYS.SYSTABLEPERM AS p
          JOIN SYS.SYSTAB AS t ON t.table_id = p.stable_id
          JOIN SYS.SYSUSER AS u ON u.user_id = p.grantee
         WHERE u.user_name IN ('Ann Lee; --', 'indirect', REPEAT('n', 128))
         ORDER BY 1)"),
                ElementsAre("Ann Lee; --|abmc_todo|NNNN", "indirect|abmc_class|YYYY"));
    // Back to the usual 56 views: the additional right is gone, and the upgrade has left or
    // restored the others.
    EXPECT_EQ(Granted("ZVARGroup").size(), 56u);
}

} // namespace
} // namespace Testing
