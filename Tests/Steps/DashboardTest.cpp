// The dashboards' procedures. Figures are worked out by hand from the sample company's books.
#include "StandIn/Server/Clock.h"
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>
#include <regex>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Amounts lose their trailing zeros.
Texts Figures(Company& company, const std::string& sql) {
    // The first alternative drops a fraction of zeros, the second keeps what stands before the
    // last zeros: "-991.00" becomes "-991" and "12.50" becomes "12.5", while "12.05" stays.
    // Numbers without a point, such as the account number 6200, are not touched.
    static const std::regex kZeros(R"(\.0+\b|(\.\d*[1-9])0+\b)");
    Texts rows = company.Rows(sql);
    for (std::string& row : rows)
        row = std::regex_replace(row, kZeros, "$1");
    return rows;
}

Texts Call(Company& company, const std::string& call) {
    return Figures(company, "CALL " + call);
}

// The last `dates` columns of each row, the rows separated by blanks.
std::string Dates(const Texts& rows, std::size_t dates) {
    std::string all;
    for (const std::string& row : rows) {
        // Each round moves one bar to the left. For "a|b|c" and two dates the bar goes from 5 to 3
        // to 1, which leaves "b|c". If the row has just that many columns, the last search gives
        // npos, and npos + 1 is 0, so the whole row is taken.
        std::size_t bar = row.size();
        for (std::size_t i = 0; i < dates; ++i)
            bar = row.rfind('|', bar - 1);
        all += (all.empty() ? "" : " ") + row.substr(bar + 1);
    }
    return all;
}

// One row of a table of cases. The first month is that of the fiscal year, from 1 to 12, and the
// expected text has the form that Dates returns.
struct PeriodCase {
    std::string filter;
    std::string today;
    int firstMonth;
    std::string expected;

    // With an empty name this gives just the arguments, which the tests print to tell which case
    // failed.
    std::string CallOf(const std::string& procedure) const {
        return procedure + "('" + filter + "', '" + today + "', " + std::to_string(firstMonth) + ")";
    }
};

TEST(DashboardPeriods, EachFilterHasItsFirstAndLastDay) {
    Company company = Company::Upgraded();
    // A fiscal year that starts in November puts 31 January 2024 in the quarter from November
    // 2023. Periods to date keep the day of the month but stop at the month's end: 31 March gives
    // 29 February. A year to last month has only its first day while its first month is running.
    // Custom means the whole month here, but TopCustomerInsightsSP ends it on the given day.
    const PeriodCase cases[] = {
        {"Today", "2024-02-15", 4, "2024-02-15|2024-02-15"},
        {"Yesterday", "2024-03-01", 4, "2024-02-29|2024-02-29"},
        {"This Month", "2024-02-15", 4, "2024-02-01|2024-02-29"},
        {"This Month-to-date", "2024-02-15", 4, "2024-02-01|2024-02-15"},
        {"This Fiscal Quarter", "2024-02-15", 4, "2024-01-01|2024-03-31"},
        {"This Fiscal Quarter", "2024-01-31", 11, "2023-11-01|2024-01-31"},
        {"This Fiscal Quarter", "2024-12-31", 2, "2024-11-01|2025-01-31"},
        {"This Fiscal Quarter-to-date", "2024-04-09", 4, "2024-04-01|2024-04-09"},
        {"This Fiscal Year", "2024-02-15", 4, "2023-04-01|2024-03-31"},
        {"This Fiscal Year", "2023-03-01", 3, "2023-03-01|2024-02-29"},
        {"This Fiscal Year-to-date", "2024-01-01", 1, "2024-01-01|2024-01-01"},
        {"This Fiscal Year-to-Last Month", "2024-02-15", 4, "2023-04-01|2024-01-31"},
        {"This Fiscal Year-to-Last Month", "2024-04-15", 4, "2024-04-01|2024-04-01"},
        {"Last Month", "2024-01-15", 4, "2023-12-01|2023-12-31"},
        {"Last Month-to-date", "2024-03-31", 4, "2024-02-01|2024-02-29"},
        {"Last Fiscal Quarter", "2024-02-15", 4, "2023-10-01|2023-12-31"},
        {"Last Fiscal Quarter-to-date", "2024-03-30", 4, "2023-10-01|2023-12-30"},
        {"Last Fiscal Year", "2024-02-15", 4, "2022-04-01|2023-03-31"},
        {"Last Fiscal Year-to-date", "2024-02-29", 4, "2022-04-01|2023-02-28"},
        {"Custom", "2024-02-15", 4, "2024-02-01|2024-02-29"},
    };
    // The cases lie years after the sample's books, so the procedure returns its row of totals
    // alone and Dates yields a single pair.
    for (const PeriodCase& c : cases)
        EXPECT_EQ(Dates(Call(company, c.CallOf("ExpenseDonutInsightsSP")), 2), c.expected) << c.CallOf("");
}

// The number of weeks depends on the weekday of the first. February 2015 starts on a Sunday and
// has exactly four. January 2005 starts on a Saturday, so its first bucket is one day, its last is
// two, and there are six. Quarters and years are divided into months, and a period to date ends
// its last bucket on the given day.
TEST(DashboardPeriods, EachFilterHasItsBuckets) {
    Company company = Company::Upgraded();
    // The row of totals, then each bucket's last day. Weeks end on Saturday.
    const PeriodCase cases[] = {
        {"Yesterday", "2024-02-15", 1, "NULL 2024-02-14"},
        {"This Month", "2015-02-10", 1, "NULL 2015-02-07 2015-02-14 2015-02-21 2015-02-28"},
        {"This Month", "2024-02-10", 1, "NULL 2024-02-03 2024-02-10 2024-02-17 2024-02-24 2024-02-29"},
        {"This Month", "2024-08-10", 1, "NULL 2024-08-03 2024-08-10 2024-08-17 2024-08-24 2024-08-31"},
        {"Last Month", "2005-02-10", 1, "NULL 2005-01-01 2005-01-08 2005-01-15 2005-01-22 2005-01-29 2005-01-31"},
        {"This Month-to-date", "2024-02-12", 1, "NULL 2024-02-03 2024-02-10 2024-02-12"},
        {"Last Fiscal Quarter", "2024-04-15", 1, "NULL 2024-01-31 2024-02-29 2024-03-31"},
        {"This Fiscal Quarter-to-date", "2024-02-15", 1, "NULL 2024-01-31 2024-02-15"},
        {"This Fiscal Year-to-Last Month", "2024-04-15", 4, "NULL 2024-04-01"},
        {"This Fiscal Year", "2024-02-15", 4,
         "NULL 2023-04-30 2023-05-31 2023-06-30 2023-07-31 2023-08-31 2023-09-30 2023-10-31 2023-11-30 2023-12-31 "
         "2024-01-31 2024-02-29 2024-03-31"},
        {"Custom", "2024-06-15", 1, "NULL 2024-01-06 2024-01-13 2024-01-20 2024-01-27"},
    };
    for (const PeriodCase& c : cases)
        EXPECT_EQ(Dates(Call(company, c.CallOf("PnLInsightsSP")), 1), c.expected) << c.CallOf("");
}

TEST(DashboardPeriods, EachComparisonHasItsTwoPeriods) {
    Company company = Company::Upgraded();
    // The first pair is the current period, the second the one named by the filter. Whole periods
    // end on their own last day, so 28 February 2025 stands beside 29 February 2024. Periods to
    // date go back by months: 15 May gives 15 February, and 31 May gives 30 April. Today is no
    // comparison, which leaves the first pair NULL.
    const PeriodCase cases[] = {
        {"Last Month", "2024-05-15", 4, "2024-05-01|2024-05-31 2024-04-01|2024-04-30"},
        {"This Month Last Year", "2024-02-15", 4, "2024-02-01|2024-02-29 2023-02-01|2023-02-28"},
        {"This Month Last Year", "2025-02-15", 4, "2025-02-01|2025-02-28 2024-02-01|2024-02-29"},
        {"Last Month-to-date", "2024-05-31", 4, "2024-05-01|2024-05-31 2024-04-01|2024-04-30"},
        {"Last Fiscal Quarter", "2024-05-15", 4, "2024-04-01|2024-06-30 2024-01-01|2024-03-31"},
        {"This Fiscal Quarter Last Year", "2025-01-15", 3, "2024-12-01|2025-02-28 2023-12-01|2024-02-29"},
        {"Last Fiscal Quarter-to-date", "2024-05-15", 4, "2024-04-01|2024-05-15 2024-01-01|2024-02-15"},
        {"Last Fiscal Year", "2024-05-15", 4, "2024-04-01|2025-03-31 2023-04-01|2024-03-31"},
        {"Last Fiscal Year-to-date", "2024-05-15", 4, "2024-04-01|2024-05-15 2023-04-01|2023-05-15"},
        {"Last Fiscal Year-to-Last Month", "2025-03-15", 1, "2025-01-01|2025-02-28 2024-01-01|2024-02-29"},
        {"Last Fiscal Year-to-Last Month", "2024-04-15", 4, "2024-04-01|2024-04-01 2023-04-01|2023-04-01"},
        {"Today", "2024-05-15", 4, "NULL|NULL 2024-04-01|2024-04-30"},
    };
    for (const PeriodCase& c : cases)
        EXPECT_EQ(Dates(Call(company, c.CallOf("InsightsBusinessHealth_NPMSP")), 2), c.expected) << c.CallOf("");
}

TEST(ProfitAndLoss, AgreesWithTheSampleBooks) {
    Company company = Company::Upgraded();
    // Both procedures must give the same rows: income, expense, last day. Income is negative. The
    // first row is the sum of the others: -100 - 510 - 377 - 4 is -991, and 800 + 295 + 1307 is
    // 2402. A bucket without postings has NULL and not 0.
    for (const std::string procedure : {"PnLInsightsSP", "IncomeExpenseInsightsSP"}) {
        EXPECT_THAT(Call(company, procedure + "('This Fiscal Year-to-date', '2005-04-10', 12)"),
                    ElementsAre("-991|2402|NULL", "-100|NULL|2004-12-31", "-510|800|2005-01-31", "-377|295|2005-02-28",
                                "-4|1307|2005-03-31", "NULL|NULL|2005-04-10"));
    }
    // The weeks add up to the row for February above: -107 - 270 is -377, and 135 + 40 + 120 is
    // 295.
    EXPECT_THAT(Call(company, "PnLInsightsSP('This Month', '2005-02-01', 1)"),
                ElementsAre("-377|295|NULL", "NULL|NULL|2005-02-05", "NULL|135|2005-02-12", "-107|40|2005-02-19",
                            "-270|120|2005-02-26", "NULL|NULL|2005-02-28"));
}

TEST(ProfitAndLoss, AYearThatHoldsAllTheBooksGivesTheStoredBalances) {
    Company company = Company::Upgraded();
    // The sample's postings run from December 2004 to March 2005.
    const std::string balances = "SELECT SUM(IF a.type IN (10, 13) THEN n.ending_balance_amt ENDIF),"
                                 " SUM(IF a.type IN (11, 12, 14) THEN n.ending_balance_amt ENDIF), NULL"
                                 " FROM abmc_account_user AS a JOIN abmc_account_internal AS n"
                                 " ON n.account_id = a.account_id";
    // The stored balances are a second source for the same figures. The fiscal year has to start
    // in December to match them: from January on, the -100 of December 2004 would be left out and
    // income would be -891.
    EXPECT_THAT(Figures(company, balances), ElementsAre("-991|2402|NULL"));
    EXPECT_EQ(Call(company, "PnLInsightsSP('This Fiscal Year', '2005-04-10', 12)").at(0), "-991|2402|NULL");
}

TEST(ProfitAndLoss, ReadsEveryKindOfLineUnlessItIsUnpostedOrMemorized) {
    Company company = Company::Upgraded();
    // The tables are taken from the catalogue, so a new kind of line joins the test by itself and
    // changes the sums expected below. In the pattern, [_] is a plain underscore and not a
    // wildcard.
    const Texts lines = company.Rows(
        "SELECT table_name FROM SYSTABLE WHERE table_name LIKE '%[_]lineitem' AND table_type = 'BASE' AND table_id IN "
        "(SELECT table_id FROM SYSCOLUMN WHERE column_name = 'transaction_date') AND table_name NOT IN "
        "('abmc_estimate_lineitem', 'abmc_purchase_order_lineitem', 'abmc_sales_order_lineitem')");
    const Texts inventory = company.Rows("SELECT table_name FROM SYSTABLE WHERE table_name LIKE '%inventory_lineitem'");
    for (const std::string& table : lines) {
        Insert(company, table,
               {{"target_id", "900"}, {"account_id", "17"}, {"amount_amt", "1"}, {"transaction_date", "'2006-01-02'"}});
    }
    // The inventory lines are given no date. They carry the number 900 of the lines inserted
    // above, and an amount of 100 so that their share of a sum can be told from that of the
    // others.
    for (const std::string& table : inventory)
        Insert(company, table,
               {{"inventory_record_id", "900"}, {"target_id", "900"}, {"account_id", "16"}, {"amount_amt", "100"}});

    // Not every table has each flag.
    const auto expense = [&](const std::string& flag, const char* value) {
        // The result of Code is dropped, so an UPDATE that names a flag the table lacks does not
        // stop the test.
        for (const std::string& table : lines)
            company.Code("UPDATE " + table + " SET " + flag + " = " + value + " WHERE target_id = 900");
        return Call(company, "PnLInsightsSP('Today', '2006-01-02', 1)").at(0);
    };
    // Twenty lines of 1 and ten inventory lines of 100. Only payroll lines escape a flag.
    expense("is_no_post_bool", "0");
    // The calls build on each other: the posting flag was cleared just before, and the next call
    // clears the memorized flag again, so one flag at most is set at a time. The full sum is 20
    // times 1 plus 10 times 100, which is 1020. Inventory lines vanish together with the others.
    EXPECT_EQ(expense("is_memorized_transaction_bool", "1"), "NULL|2|NULL");
    EXPECT_EQ(expense("is_memorized_transaction_bool", "0"), "NULL|1020|NULL");
    EXPECT_EQ(expense("is_no_post_bool", "1"), "NULL|1|NULL");
}

// Without the period's dates.
Texts Slices(Company& company, const std::string& filter, const std::string& today) {
    Texts rows = Call(company, "ExpenseDonutInsightsSP('" + filter + "', '" + today + "', 1)");
    // Two dates and their bars take 22 characters. The cut relies on both dates being there: with
    // a NULL among them it would reach into the amount.
    for (std::string& row : rows)
        row.resize(row.size() - std::string("|2005-01-01|2005-01-31").size());
    return rows;
}

TEST(ExpenseDonut, ShowsAtMostFourSlicesOfTopLevelAccounts) {
    Company company = Company::Upgraded();
    EXPECT_THAT(Slices(company, "This Month", "2004-12-01"), ElementsAre("NULL|NULL|NetExpense|NULL"));
    // Up to 30 March there are four accounts, and each gets a slice: 612 + 600 + 45 + 40 is 1297.
    EXPECT_THAT(Slices(company, "This Month-to-date", "2005-03-30"),
                ElementsAre("NULL|NULL|NetExpense|1297", "21|6200|Payroll Expenses|612", "17|6000|Rent|600",
                            "22|6300|Shop Supplies|45", "16|5000|Cost of Goods Sold|40"));
    // One day more brings 10 on a fifth account. Now only the three largest keep their slices, and
    // the rest are joined: 40 on account 16 and 10 on account 24 make 50, with the numbers
    // separated by a colon.
    EXPECT_THAT(Slices(company, "This Month", "2005-03-30"),
                ElementsAre("NULL|NULL|NetExpense|1307", "21|6200|Payroll Expenses|612", "17|6000|Rent|600",
                            "22|6300|Shop Supplies|45", "16:24|NULL|Other Accounts|50"));
    EXPECT_THAT(Slices(company, "Today", "2005-02-07"),
                ElementsAre("NULL|NULL|NetExpense|135", "18|6100|Utilities|135"));

    // The negative amount takes Utilities off the chart, and the row of totals then shows NULL
    // instead of a figure.
    company.Execute("UPDATE abmc_bill_lineitem SET amount_amt = -90 WHERE account_id = 20");
    EXPECT_THAT(Slices(company, "Today", "2005-02-07"), ElementsAre("NULL|NULL|NetExpense|NULL"));
}

TEST(ExpenseDonut, ListsAllOtherAccountsHoweverManyTheyAre) {
    Company company = Company::Upgraded();
    std::string others;
    // Sixty accounts with equal amounts join those already used in January. Number 1000 still gets
    // a slice of its own, so 59 are left for the list, which is 294 characters long: 59 numbers of
    // four digits and 58 colons.
    for (int id = 1000; id < 1060; ++id) {
        const std::string text = std::to_string(id);
        Insert(company, "abmc_account_user", {{"account_id", text}, {"type", "12"}, {"parent_id", "0"}});
        Insert(company, "abmc_check_lineitem",
               {{"target_id", text},
                {"transaction_id", "5"},
                {"account_id", text},
                {"amount_amt", "1"},
                {"transaction_date", "'2005-01-06'"}});
        if (id > 1000)
            others += (others.empty() ? "" : ":") + text;
    }
    EXPECT_EQ(Slices(company, "This Month", "2005-01-06").back(), others + "|NULL|Other Accounts|59");
}

TEST(DashboardTrees, TheClimbEndsInABrokenTree) {
    Company company = Company::Upgraded();
    const auto utilities = [&] { return Slices(company, "Today", "2005-02-07"); };
    const auto rent = [&] {
        return Call(company, "Insights_PrevYearExpenseComparisonSP('Rent', 'Yearly', '2005-02-07', 1)").at(0);
    };
    // Utilities now hangs below Rent, so its 135 moves there: one day shows it as Rent, and the
    // year's 1200 becomes 1335.
    company.Execute("UPDATE abmc_account_user SET parent_id = 17 WHERE account_id = 18");
    EXPECT_THAT(utilities(), ElementsAre("NULL|NULL|NetExpense|135", "17|6000|Rent|135"));
    EXPECT_EQ(rent(), "2005-01-01|2005-12-31|1335|NULL|NULL|NULL");

    // A deleted account ends the climb. The accounts below Utilities stop there and no longer
    // reach Rent, which falls back to 1200.
    company.Execute("UPDATE abmc_account_user SET is_deleted_bool = 1 WHERE account_id = 18");
    EXPECT_THAT(utilities(), ElementsAre("NULL|NULL|NetExpense|135", "18|6100|Utilities|135"));
    EXPECT_EQ(rent(), "2005-01-01|2005-12-31|1200|NULL|NULL|NULL");

    // Electricity reaches Utilities and then itself; Telephone reaches Utilities, Electricity and Utilities again.
    company.Execute("UPDATE abmc_account_user SET is_deleted_bool = 0, parent_id = 19 WHERE account_id = 18");
    EXPECT_THAT(utilities(), ElementsAre("NULL|NULL|NetExpense|135", "18|6100|Utilities|90", "19|6110|Electricity|45"));
    EXPECT_EQ(rent(), "2005-01-01|2005-12-31|1200|NULL|NULL|NULL");

    const auto truing = [&] {
        return Call(company, "Insights_BestSellingItemsSP('Today', 'Amount', '2005-02-14', 1)").at(2);
    };
    // This closes a circle from 15 to 1 to 9 and back to 15. The path lists the parents from the
    // top down and stops before it would name the item itself. Once item 9 is deleted, the path
    // ends at Repair Labor and the figure after it falls from 1 to 0.
    company.Execute(
        "UPDATE abmc_item_user SET parent_id = CASE item_id WHEN 1 THEN 9 ELSE 15 END WHERE item_id IN (1, 9)");
    EXPECT_EQ(truing(), "15|Wheel Truing|-30|Truing, per pair|Tune-up:Repair Labor|1|2005-02-14|2005-02-14");
    company.Execute("UPDATE abmc_item_user SET is_deleted_bool = 1 WHERE item_id = 9");
    EXPECT_EQ(truing(), "15|Wheel Truing|-30|Truing, per pair|Repair Labor|0|2005-02-14|2005-02-14");
}

TEST(TopCustomers, CountsJobsWithTheirCustomerAndKeepsTheFiveLargest) {
    Company company = Company::Upgraded();
    // Customer 2 becomes a job of customer 1, so its sales are added to that customer's row
    // instead of having their own.
    company.Execute("UPDATE abmc_customer_user SET root_id = 1 WHERE customer_id = 2");
    EXPECT_THAT(
        Call(company, "TopCustomerInsightsSP('This Fiscal Year', '2005-03-31', 1)"),
        ElementsAre("-780|Alder Courier Service|1|2005-01-01|2005-12-31", "-107|Dana O'Brook|3|2005-01-01|2005-12-31"));
    // Without sales there is still one row, which carries the period's dates.
    EXPECT_THAT(Call(company, "TopCustomerInsightsSP('Custom', '2005-03-20', 1)"),
                ElementsAre("NULL|NULL|NULL|2005-03-01|2005-03-20"));

    // Each customer's sales equal its number, and sales are negative. The largest is therefore
    // -506, the fifth is -502, and 501 is the one left out.
    for (const std::string id : {"501", "502", "503", "504", "505", "506"}) {
        Insert(company, "abmc_customer_user", {{"customer_id", id}, {"root_id", id}, {"sublevel", "0"}, {"name", id}});
        Insert(company, "abmc_invoice_lineitem",
               {{"target_id", id},
                {"transaction_id", "9"},
                {"customer_id", id},
                {"item_id", "1"},
                {"amount_amt", "-" + id},
                {"is_sale_bool", "1"},
                {"transaction_date", "'2006-01-02'"}});
    }
    const Texts rows = Call(company, "TopCustomerInsightsSP('Today', '2006-01-02', 1)");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4], "-502|502|502|2006-01-02|2006-01-02");
}

TEST(BestSellingItems, RanksByAmountOrByQuantity) {
    Company company = Company::Upgraded();
    const auto ranking = [&](const std::string& arguments) {
        Texts rows = Call(company, "Insights_BestSellingItemsSP(" + arguments + ", 1)");
        // Keeps the name and the figure: "15|Wheel Truing|-30|Truing, per pair|..." becomes "Wheel
        // Truing|-30".
        for (std::string& row : rows)
            row = std::regex_replace(row, std::regex(R"(^\d+\|([^|]*\|[^|]*).*)"), "$1");
        return rows;
    };
    // The best seller comes last, since sales are negative and the list runs down to the lowest
    // figure. Items with equal quantities, like the four at -1 below, are in order of name.
    EXPECT_THAT(ranking("'This Fiscal Year', 'Amount', '2005-03-31'"),
                ElementsAre("Wheel Truing|-30", "Wheel|-75", "Repair Labor|-150", "Frame|-220", "City Bike|-400"));
    EXPECT_THAT(ranking("'This Fiscal Year', 'Quantity', '2005-03-31'"),
                ElementsAre("Delivery|-1", "Frame|-1", "Wheel|-1", "Wheel Truing|-1", "Repair Labor|-3"));
    EXPECT_THAT(ranking("'Today', 'Amount', '2005-02-14'"),
                ElementsAre("Club Discount|18", "Delivery|-20", "Wheel Truing|-30", "Wheel|-150"));
    // It does not know this filter, and nothing was sold in March.
    EXPECT_THAT(ranking("'This Fiscal Year-to-Last Month', 'Amount', '2005-03-31'"), IsEmpty());

    company.Execute(R"(UPDATE abmc_invoice_lineitem SET quantity_qnty = NULL WHERE item_id IN (2, 15)
                       go
                       UPDATE abmc_invoice_lineitem SET is_groupend_row_bool = 1 WHERE item_id = 7
                       go
                       UPDATE abmc_credit_memo_lineitem SET quantity_qnty = NULL)");
    // Wheel Truing is item 15 and has just lost its quantity, yet it shows -1: a sale without a
    // quantity counts as one piece. Wheel comes to 0 and still keeps its row.
    EXPECT_THAT(ranking("'Custom', 'Quantity', '2005-02-20'"), ElementsAre("Wheel|0", "Wheel Truing|-1"));
}

TEST(PreviousYear, SetsEachDurationBesideThatOfAYearEarlier) {
    Company company = Company::Upgraded();
    const auto income = [&](const std::string& arguments) {
        return Call(company, "PYIncomeCompareSP(" + arguments + ")");
    };
    // Each row has a period with its sum, then the same period a year earlier with its own. The
    // first quarter is -510 - 377 - 4, which is -891, and the -100 of December 2004 appears on the
    // right of the last row.
    EXPECT_THAT(income("'All', 'Quarterly', '2005-06-01', 1"),
                ElementsAre("2005-01-01|2005-03-31|-891|2004-01-01|2004-03-31|NULL",
                            "2005-04-01|2005-06-30|NULL|2004-04-01|2004-06-30|NULL",
                            "2005-07-01|2005-09-30|NULL|2004-07-01|2004-09-30|NULL",
                            "2005-10-01|2005-12-31|NULL|2004-10-01|2004-12-31|-100"));
    // The fiscal year starts in April 2005, so row 10 is February 2006 and the sample's sales of
    // February 2005 stand on its right.
    Texts rows = income("'Sales', 'Monthly', '2005-05-10', 4");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[10], "2006-02-01|2006-02-28|NULL|2005-02-01|2005-02-28|-395");
    // Years are listed backwards from the current one, six in all, and the columns for the year
    // earlier stay NULL.
    rows = income("'All', 'Yearly', '2005-05-10', 1");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], "2004-01-01|2004-12-31|-100|NULL|NULL|NULL");
    EXPECT_EQ(rows[5], "2000-01-01|2000-12-31|NULL|NULL|NULL|NULL");
    EXPECT_THAT(income("'All', 'Daily', '2005-05-10', 1"), IsEmpty());

    // Weekly covers the fiscal quarter of the given day. Weeks are paired by their position and
    // not by date: the fourth starts on 16 January in 2005 but on 18 January in 2004. The first
    // and last are cut to the quarter, so 1 January 2005, a Saturday, is a week by itself.
    rows = income("'All', 'Weekly', '2005-02-10', 1");
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], "2005-01-01|2005-01-01|NULL|2004-01-01|2004-01-03|NULL");
    EXPECT_EQ(rows[3], "2005-01-16|2005-01-22|-510|2004-01-18|2004-01-24|NULL");
    EXPECT_EQ(rows[13], "2005-03-27|2005-03-31|-4|2004-03-28|2004-03-31|NULL");
    // February to April 2015 has 89 days and starts on a Sunday.
    rows = income("'All', 'Weekly', '2015-03-10', 2");
    // The 89 days make twelve full weeks and one of five days, 13 in all. In 2014 the quarter
    // starts on a Saturday and has 14, so the last row has nothing on its left.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[12], "2015-04-26|2015-04-30|NULL|2014-04-20|2014-04-26|NULL");
    EXPECT_EQ(rows[13], "NULL|NULL|NULL|2014-04-27|2014-04-30|NULL");
}

TEST(PreviousYear, TakesAllAccountsOrThoseUnderATopLevelOne) {
    Company company = Company::Upgraded();
    company.Execute("UPDATE abmc_account_user SET name = NULL WHERE account_id = 24");
    const auto expense = [&](const std::string& category) {
        return Call(company, "Insights_PrevYearExpenseComparisonSP('" + category + "', 'Yearly', '2005-06-01', 1)");
    };
    const auto year = [](const std::string& sum) { return "2005-01-01|2005-12-31|" + sum + "|NULL|NULL|NULL"; };
    // A nameless account is left out of All, which takes the 10 of account 24 from 2402. A
    // top-level name includes the accounts below it, as the 135 of Utilities shows. Electricity is
    // not on the top level and Sales is no expense, so both give NULL.
    EXPECT_EQ(expense("All").at(0), year("2392"));
    EXPECT_EQ(expense("Utilities").at(0), year("135"));
    EXPECT_EQ(expense("Electricity").at(0), year("NULL"));
    EXPECT_EQ(expense("Sales").at(0), year("NULL"));

    // Of a nameless account only the inventory lines count, which leaves out the adjustment of 40.
    company.Execute("UPDATE abmc_account_user SET name = NULL WHERE account_id = 16");
    EXPECT_EQ(expense("All").at(0), year("2352"));
}

TEST(BusinessHealth, GivesTheSumsForMarginAndGrowth) {
    Company company = Company::Upgraded();
    // The first figure is income plus expense, so a loss is positive: -4 + 1307 is 1303 for March,
    // and -377 + 295 is -82 for February. The -4 of March is in that sum but not in the second
    // column, nor in the growth below, where -510 - 377 is -887.
    EXPECT_THAT(Call(company, "InsightsBusinessHealth_NPMSP('Last Month', '2005-03-15', 1)"),
                ElementsAre("1303|NULL|2005-03-01|2005-03-31", "-82|-377|2005-02-01|2005-02-28"));
    EXPECT_THAT(Call(company, "InsightsBusinessHealth_BusinessGrowthSP('Last Fiscal Quarter', '2005-03-15', 1)"),
                ElementsAre("-887|2005-01-01|2005-03-31", "-100|2004-10-01|2004-12-31"));
}

TEST(BusinessHealth, GivesTheBalancesForTheQuickRatio) {
    Company company = Company::Upgraded();
    const std::string call = "InsightsBusinessHealth_QuickRatioSP('2005-03-31')";
    EXPECT_THAT(Call(company, call), ElementsAre("9512|560|-923|2005-03-31", "10058|480|-166|2005-02-28",
                                                 "10100|NULL|NULL|2004-12-31", "NULL|NULL|NULL|2004-03-31"));

    // A journal line without an item is inventory on an account with stock, and only once there is stock on it.
    // A transfer never is.
    company.Execute(R"(UPDATE abmc_general_journal_lineitem SET account_id = 5 WHERE account_id = 6
                       go
                       UPDATE abmc_general_journal_lineitem SET account_id = 4 WHERE account_id = 2
                       go
                       UPDATE abmc_transfer_lineitem SET account_id = 5 WHERE account_id = 2)");
    // The first two columns rise by 1500 in March and February. At the end of December only the
    // first does, because there was no stock on the account yet, and the second stays NULL.
    EXPECT_THAT(Call(company, call), ElementsAre("11012|2060|-923|2005-03-31", "11558|1980|-166|2005-02-28",
                                                 "11600|NULL|NULL|2004-12-31", "NULL|NULL|NULL|2004-03-31"));
}

TEST(BillTracker, StoresItsFiguresAsOfTheServersDate) {
    Company company = Company::Upgraded();
    int id = 900;
    // The loops number the preferences from 901 to 908, an amount and then its count for each
    // figure. The old value 'stale' would show up in the result if the procedure missed one of
    // them.
    for (const std::string figure : {"PAID", "UNBILLED", "OPENBILL", "OVERDUEBILL"}) {
        for (const char* kind : {"AMOUNT'", "COUNT'"}) {
            const std::string key = std::to_string(++id);
            Insert(company, "cf_pref_attribute",
                   {{"preference_id", key}, {"preference_name", "'BILLTRACKER_" + figure + kind}});
            Insert(company, "cf_pref_attribute_value", {{"preference_id", key}, {"preference_value", "'stale'"}});
        }
    }
    // The clock setting lasts until the lambda returns, so it covers both the procedure and the
    // query. LIST skips NULL values, and without ISNULL the figures behind one would move up and
    // be read as others.
    const auto on = [&](const std::string& day) {
        const StandIn::Sql::ClockSetting clock(day + " 12:00");
        company.Execute("CALL BillTracker_ColorBarSP()");
        return Figures(company, "SELECT LIST(ISNULL(preference_value, 'NULL'), ' ' ORDER BY preference_id) "
                                "FROM cf_pref_attribute_value WHERE preference_id > 900")
            .at(0);
    };
    // Bills were paid on 4 and 10 February and tax on 22 March. The rent is due on 7 April.
    EXPECT_EQ(on("2005-03-05"), "-975 2 120 1 -720 2 NULL 0");
    // A payment counts for 30 days including its own: that of 4 February is 29 days old on 5 March
    // and drops out on the 6th, which takes 840 from the 975.
    EXPECT_EQ(on("2005-03-06"), "-135 1 120 1 -720 2 NULL 0");
    EXPECT_EQ(on("2005-04-07"), "-20 1 120 1 -720 2 NULL 0");
    // A bill is overdue from the day after its due date, so the rent of 600 counts now and did not
    // the day before.
    EXPECT_EQ(on("2005-04-08"), "-20 1 120 1 -720 2 -600 1");
    company.Execute("UPDATE abmc_purchase_order_lineitem SET unit_price_amt = NULL");
    // Without a unit price the purchase order shows 720 instead of 120. No payment is recent
    // enough by June, which gives an amount of NULL but a count of 0.
    EXPECT_EQ(on("2005-06-01"), "NULL 0 720 1 -720 2 -600 1");
}

} // namespace
} // namespace Testing
