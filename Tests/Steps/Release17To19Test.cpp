// What the steps of releases 17.0 to 19.0 do to rows, and the routines that they install.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs `step` and rolls back, so that only what it committed is left.
Outcome RunAndRollBack(Company& company, const std::string& step) {
    // Without this commit the rollback below would also undo the rows and updates that the test
    // itself has just made.
    company.Connection().Commit();
    Outcome outcome = company.Run(step);
    company.Connection().Rollback();
    return outcome;
}

// Every row of every table that has the column `copy` holds in it the value of `original`.
void ExpectCopied(Company& company, const std::string& copy, const std::string& original, std::size_t tableCount) {
    // The tables are found through the catalogue, so a table that gains the column later is
    // checked too. The expected number is needed because with an empty list the loop would pass
    // without comparing anything.
    const Texts tables = company.Rows("SELECT tname FROM SYS.SYSCOLUMNS WHERE cname = '" + copy + "'");
    EXPECT_EQ(tables.size(), tableCount) << copy;
    int values = 0;
    for (const std::string& table : tables) {
        EXPECT_EQ(company.Rows("SELECT " + copy + " FROM " + table),
                  company.Rows("SELECT " + original + " FROM " + table))
            << table << "." << copy;
        // `COUNT` of a column leaves nulls out. The sum makes sure that at least one real value
        // was copied, since two columns full of nulls are equal as well. Callers therefore set a
        // value first where the file may have none.
        values += std::stoi(company.Value("SELECT COUNT(" + copy + ") FROM " + table));
    }
    EXPECT_GT(values, 0) << copy;
}

// Vendor 5 with 4 must appear as 2|5|4, account 2 with 6 as 1|2|6 and payroll item 3 with 7 as
// 18|3|7. The other three rows are not set here. The list is exact and checked after every run, so
// a repeated 10.10 may neither add a row twice nor lose one, even after 16.1. At the end the map
// is the only table that still has a `delete_count`.
TEST(Release17, DeleteCountsMoveIntoOneTableAndSurviveASecondAttempt) {
    Company company = Company::Before("10.10");
    company.Execute(R"(UPDATE abmc_vendor_user SET delete_count = 4 WHERE vendor_id = 5
                       go
                       UPDATE abmc_account_user SET delete_count = 6 WHERE account_id = 2
                       go
                       UPDATE es_payroll_item SET delete_count = 7 WHERE payroll_item_id = 3)");
    for (const char* step : {"10.10", "10.10", "16.1", "10.10"}) {
        RunAndRollBack(company, step);
        EXPECT_THAT(
            company.Rows("SELECT edlist_type, record_id, delete_count FROM abmc_edlist_deletecount_map ORDER BY 1, 2"),
            ElementsAre("1|2|6", "2|3|2", "2|5|4", "2|10|1", "3|2|1", "18|3|7"));
    }
    EXPECT_THAT(company.Rows("SELECT tname FROM SYS.SYSCOLUMNS WHERE cname = 'delete_count'"),
                ElementsAre("abmc_edlist_deletecount_map"));
}

TEST(Release17, NetAndGrossAmountsAreFilledButNeverOverwritten) {
    Company company = Company::Before("10.11");
    company.Execute(R"(UPDATE abmc_invoice_lineitem SET amount_qnty = 3, unit_price_qnty = 4 WHERE target_id = 91
                       go
                       UPDATE abmc_estimate_lineitem SET markup_amt = 1, markup_amt_qnty = 2, markup_amt_pct = 3 WHERE target_id = 71
                       go
                       UPDATE abmc_item_user SET gross_sales_price_amt = 99 WHERE item_id = 3)");
    RunAndRollBack(company, "10.11");

    ExpectCopied(company, "net_amount_amt", "amount_amt", 10);
    ExpectCopied(company, "gross_amount_amt", "amount_amt", 10);
    ExpectCopied(company, "net_amount_qnty", "amount_qnty", 7);
    ExpectCopied(company, "gross_amount_qnty", "amount_qnty", 7);
    ExpectCopied(company, "gross_unit_price_pct", "unit_price_pct", 10);
    // The unit price quantity of 4 set above comes back as the gross quantity, next to the gross
    // amount of 400.
    EXPECT_EQ(company.Value(
                  "SELECT gross_unit_price_amt, gross_unit_price_qnty FROM abmc_invoice_lineitem WHERE target_id = 91"),
              "400.00000|4.00000");
    EXPECT_EQ(company.Value("SELECT gross_markup_amt, gross_markup_qnty, gross_markup_pct, gross_nom_total_amt "
                            "FROM abmc_estimate_lineitem WHERE target_id = 71"),
              "1.00000|2.00000|3.00000|-800.00000");
    EXPECT_THAT(company.Rows("SELECT gross_sales_price_amt, gross_unit_price_amt FROM abmc_item_user "
                             "WHERE item_id IN (2, 3) ORDER BY item_id"),
                ElementsAre("75.00000|40.00000", "99.00000|120.00000"));
}

TEST(Release17, AuditHeadersTakeTheViewTypeAndNameOfTheirFirstLine) {
    Company company = Company::Before("10.22");
    // Revision 2 has no first line.
    for (const std::string revision : {"1", "2"})
        Insert(company, "abmc_audit_header",
               {{"transaction_id", "9"}, {"revision_num", revision}, {"abm_id", "'H" + revision + "'"}});
    int target = 0;
    // `n` counts the lines and runs through all their values, so any value tells its origin. The
    // second line is number 0 of revision 1, hence the header is expected to hold 12, 22, 32, 42,
    // 52, 62 and "Name 2".
    for (const auto& [revision, line] : {std::pair{"1", "1"}, {"1", "0"}, {"2", "1"}}) {
        const std::string n = std::to_string(++target);
        Insert(company, "abmc_audit_lineitem",
               {{"transaction_id", "9"},
                {"revision_num", revision},
                {"target_line_num", line},
                {"target_id", n},
                {"transaction_view_type", "1" + n},
                {"customer_id", "2" + n},
                {"vendor_id", "3" + n},
                {"employee_id", "4" + n},
                {"other_id", "5" + n},
                {"primary_name_type", "6" + n},
                {"primary_name", "'Name " + n + "'"}});
    }
    // The second round meets headers and lines that are already filled, and must leave them as
    // they are.
    for (const char* step : {"10.22", "10.23", "15.0", "10.22", "10.23", "15.0"})
        RunAndRollBack(company, step);

    EXPECT_THAT(company.Rows("SELECT transaction_view_type, transaction_customer_id, transaction_vendor_id, "
                             "transaction_employee_id, transaction_other_id, transaction_name_type, "
                             "transaction_name_text FROM abmc_audit_header ORDER BY revision_num"),
                ElementsAre("12|22|32|42|52|62|Name 2", "0|NULL|NULL|NULL|NULL|NULL|NULL"));
    EXPECT_THAT(
        company.Rows("SELECT audit_header_abm_id, lineitem_name_text FROM abmc_audit_lineitem ORDER BY target_id"),
        ElementsAre("H1|Name 1", "H1|Name 2", "H2|Name 3"));
}

// Every case is run with its first call failing, then its second, and so on until a run gets
// through, and each time the step is repeated on the same file. Times become seconds since 1970:
// 1970-01-02 00:01:00 is 86400 + 60 = 86460. A null stays null where the column allows it, and the
// missing `review_start_date` takes the ending date of its row.
TEST(Release17To19, RowsComeThroughNewTypesAndMandatoryColumnsWhereverTheStepIsInterrupted) {
    const struct {
        const char* step;
        const char* table;
        // Inserted before the step runs, in the old layout, so the columns named here must exist
        // at that point.
        std::vector<ColumnValues> rows;
        const char* column;
        // Type and nullability joined by a bar, as the catalogue query returns them: "integer|N"
        // is a mandatory integer.
        const char* definition; // of that column afterwards
        const char* select;
        // One text per row in any order, since a rebuilt table may return its rows differently.
        Texts expected;
    } cases[] = {
        {"13.1",
         "abmc_audit_event",
         {{{"event_tms", "'1970-01-02 00:01:00'"}}},
         "event_tms",
         "integer|N",
         "event_tms",
         {"86460"}},
        {"17.2",
         "abmc_ar_credit_card_payment",
         {{{"txn_authorization_time_tms", "'2006-01-02'"},
           {"txn_authorization_stamp_tms", "NULL"},
           {"recon_funding_query_timestamp_tms", "'1970-01-01 00:00:07'"}},
          {{"txn_authorization_time_tms", "NULL"},
           {"txn_authorization_stamp_tms", "NULL"},
           {"recon_funding_query_timestamp_tms", "NULL"}}},
         "txn_authorization_stamp_tms",
         "integer|Y",
         "txn_authorization_time_tms, txn_authorization_stamp_tms, recon_funding_query_timestamp_tms",
         {"1136160000|NULL|7", "NULL|NULL|NULL"}},
        {"18.5",
         "abmc_account_association",
         {{{"account_id", "2"}}},
         "display_order",
         "integer|N",
         "account_id, display_order",
         {"2|0"}},
        {"21.0",
         "indexing_task_record",
         {{{"task_name", "'A'"}}, {{"task_name", "'B'"}}},
         "indexing_task_user_id",
         "integer|N",
         "task_name, (SELECT windows_user_id_hash FROM indexing_task_user)",
         {"A|", "B|"}},
        {"34.1",
         "abmc_account_ending_balance",
         {{{"review_ending_date", "'2007-12-31'"}, {"cash_basis_amt", "5"}}},
         "review_start_date",
         "date|N",
         "review_start_date, cash_basis_amt",
         {"2007-12-31|5.00000"}},
    };
    for (const auto& [step, table, rows, column, definition, select, expected] : cases) {
        Company before = Company::Before(step);
        const std::string ofTable = "FROM SYS.SYSCOLUMNS WHERE tname = '" + std::string(table) + "'";
        // A copy made before the rows go in. Its undisturbed run supplies the ticks and the column
        // names that every interrupted and repeated run must arrive at.
        Company empty = before.Copy();
        const unsigned long ticks = empty.Run(step).ticks;
        for (const ColumnValues& row : rows)
            Insert(before, table, row);

        bool interrupted = true;
        // There is no fixed number of rounds. The loop ends after the first round in which the
        // step finishes before the failing call is reached, and that round still goes through all
        // the checks, as a repetition of a finished step.
        for (int failing = 1; interrupted; ++failing) {
            SCOPED_TRACE(std::string(step) + ", failing call " + std::to_string(failing));
            Company company = before.Copy();
            // Counts calls of every kind, so preparing, opening, fetching and committing are
            // interrupted as well as the execution of statements.
            int calls = 0;
            const Outcome first = company.Try(
                step, [&](const StandIn::Call&) { return ++calls == failing ? std::optional(-121) : std::nullopt; });
            // If the step made fewer calls than `failing`, nothing was disturbed and it must have
            // succeeded. Otherwise the failure took place and the step must have reported it.
            interrupted = calls >= failing;
            EXPECT_EQ(first.status.Succeeded(), !interrupted);
            company.Connection().Rollback();

            EXPECT_EQ(RunAndRollBack(company, step).ticks, ticks);
            EXPECT_THAT(company.Rows("SELECT " + std::string(select) + " FROM " + table),
                        testing::UnorderedElementsAreArray(expected));
            EXPECT_EQ(company.Value("SELECT coltype, nulls " + ofTable + " AND cname = '" + column + "'"), definition);
            // Compares with the undisturbed copy, so a helper column left over from the
            // interrupted attempt is found as well as a missing one.
            EXPECT_EQ(company.Rows("SELECT cname " + ofTable), empty.Rows("SELECT cname " + ofTable));
        }
    }
}

TEST(Release17, ElectronicLiabilityPaymentsBecomeOrdinaryOnes) {
    Company company = Company::Before("18.3");
    company.Execute(
        R"(UPDATE es_liability_payment_lineitem SET doc_num_numericpart = '104', efp_is_penalty_bool = 1, efp_is_interest_bool = 1
                       go
                       UPDATE es_liability_payment_lineitem SET transaction_view_type = 30 WHERE target_id = 250
                       go
                       UPDATE es_liability_payment_header
                       SET transaction_view_type = 30, doc_num_numericpart = '104', efp_server_id = 5,
                           efp_state_tax_form_link = 6, efp_ever_failed_bool = 1, efp_amount_override_bool = 1,
                           efp_tax_type_override_bool = 1, efp_duplicate_override_bool = 1)");
    RunAndRollBack(company, "18.3");
    const std::string select = "SELECT transaction_view_type, doc_num, doc_num_numericpart, ";
    EXPECT_THAT(company.Rows(select + "efp_is_penalty_bool, efp_is_interest_bool FROM es_liability_payment_lineitem "
                                      "ORDER BY target_id"),
                ElementsAre("21|X-Pay|NULL|0|0", "21|104|104|1|1"));
    EXPECT_EQ(company.Value(select + "efp_server_id, efp_state_tax_form_link, efp_ever_failed_bool, "
                                     "efp_amount_override_bool, efp_tax_type_override_bool, "
                                     "efp_duplicate_override_bool FROM es_liability_payment_header"),
              "21|X-Pay|NULL|NULL|NULL|0|0|0|0");
}

TEST(Release17, OnlyStockedItemsKeepTheirQuantities) {
    Company company = Company::Before("20.1");
    // The first assignment changes nothing. It is there so that every column in the loop can be
    // added with a comma in front.
    std::string assignments = "item_id = item_id", counts = "COUNT(*)";
    for (const std::string column :
         {"on_hand_qnty", "value_on_hand_amt", "average_cost_qnty", "sales_order_qnty", "on_order_qnty",
          "to_be_built_by_pending_build_txns_qnty", "required_by_pending_build_txns_qnty"}) {
        assignments += ", " + column + " = item_id";
        counts += ", CAST(SUM(" + column + ") AS INTEGER)";
    }
    // Each item holds its own number in all seven columns, so the sums tell whose values are left:
    // 2 + 3 + 4 = 9. The count of 15 shows that the other items lose their quantities but not
    // their rows.
    company.Execute("UPDATE abmc_item_internal SET " + assignments);
    RunAndRollBack(company, "20.1");
    EXPECT_EQ(company.Value("SELECT " + counts + " FROM abmc_item_internal"), "15|9|9|9|9|9|9|9"); // items 2, 3 and 4
}

// Item 7 is put under item 15, so the function must answer with the name found further up. For 0
// and 99 it gives null instead of an error.
TEST(Release17, TheTopmostFunctionsClimbToTheTopUntilTheyAreDropped) {
    Company company = Company::Before("25.4");
    company.Execute("UPDATE abmc_item_user SET parent_id = 15 WHERE item_id = 7");
    EXPECT_EQ(company.Value("SELECT TopmostItemName(7), TopmostItemName(0), TopmostItemName(99), TopmostNameName(2)"),
              "Repair Labor|NULL|NULL|Alder Courier Service");
    EXPECT_THAT(company.Run("25.4").Codes(), ElementsAre(0, 0, 0));
    // The two functions are gone after the first run, so their removal answers -265 now. The step
    // has to pass over that and still succeed.
    EXPECT_THAT(company.Run("25.4").Codes(), ElementsAre(0, -265, -265));
}

// Both tables must hold seconds since 1970: one second past midnight gives 1, a day and a minute
// later gives 86400 + 60 = 86460.
TEST(Release18, UnitsAndSitesGetTheirTimesInSecondsOnce) {
    Company company = Company::Before("26.0");
    for (const char* table : {"abmc_unit", "abmc_site"})
        Insert(company, table,
               {{"db_created_tms", "'1970-01-01 00:00:01'"}, {"db_modified_tms", "'1970-01-02 00:01:00'"}});
    const auto times = [&](const std::string& table) {
        return company.Value("SELECT timestamp_tms, modtimestamp_tms FROM " + table);
    };
    RunAndRollBack(company, "26.0");
    EXPECT_EQ(times("abmc_unit"), "1|86460");
    EXPECT_EQ(times("abmc_site"), "1|86460");

    // Now the file has one time that differs from its source and one that is 0. The repeated step
    // keeps the 7 and fills the 0 again with 86460, so 0 counts as not yet filled.
    company.Execute("UPDATE abmc_unit SET timestamp_tms = 7, modtimestamp_tms = 0");
    RunAndRollBack(company, "26.0");
    EXPECT_EQ(times("abmc_unit"), "7|86460");
}

TEST(Release18, MissingSampleDatesAreAddedAndPresentOnesKept) {
    Company company = Company::Before("26.8");
    // Only the month is there beforehand, so the step has to add day and year and leave the 12.
    company.Execute("INSERT INTO cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('SampleFileDateMonth', '12')");
    // The log names the version 180.0.9 although the step is found under 26.8, so the one cannot
    // be derived from the other here. Part 2 leaves no line in the log, since the month is already
    // present.
    EXPECT_THAT(company.Run("26.8").log, ElementsAre(HasSubstr("Starting"), "S2S 180.0.9: step 1   completed",
                                                     "S2S 180.0.9: step 3   completed", HasSubstr("successful.")));
    EXPECT_THAT(
        company.Rows("SELECT sysinfo_name, sysinfo_value FROM cf_sysinfo WHERE sysinfo_name LIKE 'Sample%' ORDER BY 1"),
        ElementsAre("SampleFileDateDay|0", "SampleFileDateMonth|12", "SampleFileDateYear|0"));
    // All three entries exist by now and every call is made to fail. The step must report this and
    // not take the failed look at the table for finished work.
    EXPECT_FALSE(company.Try("26.8", [](const StandIn::Call&) { return -121; }).status.Succeeded());
}

TEST(Release18, ACustomersTotalBalanceReachesFiveLevelsDown) {
    Company company = Company::Before("26.2");
    // A chain of seven whose first is its own parent, with the balances 1, 2, 4...
    for (int level = 0; level < 7; ++level) {
        const std::string id = std::to_string(100 + level);
        // For level 0 the maximum yields 100, so the first customer is its own parent. Levels 1
        // and 2 yield 100 and 101, each the customer one level above.
        Insert(company, "abmc_customer_user",
               {{"customer_id", id}, {"parent_id", std::to_string(std::max(100, 99 + level))}});
        Insert(company, "abmc_customer_internal",
               {{"customer_id", id}, {"end_balance_amt", std::to_string(1 << level)}});
    }
    for (const char* step : {"26.2", "26.10"}) {
        company.Run(step);
        // Every balance is a different power of two, so a sum shows exactly which levels went in.
        // Customer 100 gets 1 + 2 + 4 + 8 + 16 + 32 = 63: itself and five levels, without the 64
        // six levels down. Customer 101 reaches the end of the chain with 126. Being its own
        // parent must not count customer 100 twice.
        EXPECT_THAT(company.Rows("SELECT CAST(total_balance AS INTEGER) FROM abmc_customer_total_balance "
                                 "WHERE customer_id_root >= 100 ORDER BY customer_id_root"),
                    ElementsAre("63", "126", "124", "120", "112", "96", "64"))
            << step;
    }
}

// One table has a name with blanks and a semicolon, which the procedure must quote to reach it.
// Another belongs to ZVUserGroup and must be passed over, and so must
// `abmc_customer_total_balance`.
TEST(Release18, StatisticsCoverTheOwnersTablesWhateverTheirNames) {
    Company company = Company::At("26.11");
    company.Execute(R"(CREATE TABLE ZVAdminGroup."a; DROP TABLE cf_sysinfo" (n INTEGER)
                       go
                       CREATE TABLE ZVUserGroup.foreign_table (n INTEGER))");
    Texts tables;
    // The observer is set after the preparation, so only what the call of the procedure does is
    // recorded. It notes the table of each statistic as the database took it, which shows that the
    // odd name arrived whole.
    company.Database().ObserveEffects([&](const StandIn::Sql::Effect& effect) {
        if (effect.kind == "create statistics")
            tables.push_back(effect.operands.at(0));
    });
    company.Execute("CALL CreateStatistics()");
    EXPECT_THAT(tables, testing::IsSupersetOf({"cf_sysinfo", "a; DROP TABLE cf_sysinfo"}));
    EXPECT_THAT(tables, Not(Contains(testing::AnyOf("foreign_table", "abmc_customer_total_balance"))));
    EXPECT_THAT(TakeMessages(company), Contains("Collecting cf_sysinfo..."));
}

// A second owner next to the first is refused, and so is a row without any. Moving the alias from
// customer 1 to other name 9 passes because both columns change in one statement, and the row is
// judged by its final state. The order counts: the refused updates leave the row with its customer
// alone.
TEST(Release19, AnAliasBelongsToExactlyOneName) {
    Company company = Company::At("31.0");
    Insert(company, "abmc_alias", {{"customer_id", "1"}});
    EXPECT_LT(company.Code("UPDATE abmc_alias SET vendor_id = 4"), 0);
    EXPECT_LT(company.Code("UPDATE abmc_alias SET customer_id = NULL"), 0);
    EXPECT_EQ(company.Code("UPDATE abmc_alias SET customer_id = NULL, other_id = 9"), 0);
}

// The steps run one after another on the same company, each on what the last one left. The number
// of tables with a foreign amount is 23 after 32.0 and 33 after 34.0.
TEST(Release19, ForeignAndHomeAmountsStartAsCopies) {
    Company company = Company::Before("32.0");
    // Gives one row a quantity, which the check of `foreign_amount_qnty` after 34.0 needs to find
    // at least one value.
    company.Execute("UPDATE abmc_invoice_lineitem SET amount_qnty = 3 WHERE target_id = 91");
    RunAndRollBack(company, "32.0");
    ExpectCopied(company, "foreign_amount_amt", "amount_amt", 23);
    EXPECT_EQ(company.Value("SELECT COUNT(*) FROM abmc_invoice_header WHERE exchange_rate = 1 AND currency_id IS NULL"),
              "2");

    RunAndRollBack(company, "33.0");
    ExpectCopied(company, "end_balance_home_amt", "end_balance_amt", 2);
    ExpectCopied(company, "ending_balance_home_amt", "ending_balance_amt", 1);

    RunAndRollBack(company, "34.0");
    ExpectCopied(company, "foreign_amount_amt", "amount_amt", 33);
    ExpectCopied(company, "foreign_amount_qnty", "amount_qnty", 9);

    // Sets the gross percentage apart from the plain one, 6 against 5. After 37.5 the two must
    // agree again in every row, so here a value that is already present does not stay.
    company.Execute("UPDATE abmc_bill_lineitem SET unit_price_pct = 5, gross_unit_price_pct = 6 WHERE target_id = 41");
    RunAndRollBack(company, "37.5");
    ExpectCopied(company, "gross_unit_price_pct", "unit_price_pct", 10);
}

// An identifier is the record number in hexadecimal, then for old records the delete count in four
// digits, a hyphen and the creation time in seconds. Customer 3 with the count 2 gives 30002. New
// records have no count but the bit 0x80000000, so customer 10 gives 8000000A. A creation time of
// null counts as 0.
TEST(ListIdentifiers, OldRecordsKeepTheirDeleteCountAndNewOnesGetTheHighBit) {
    Company company = Company::Before("37.0");
    company.Execute("UPDATE abmc_vendor_user SET timestamp_tms = NULL WHERE vendor_id = 4");
    company.Execute("UPDATE abmc_other_user SET timestamp_tms = NULL");
    const auto idents = [&](const std::string& from) { return company.Rows("SELECT list_ident FROM " + from); };
    // The second round finds the identifiers in place and must not change them.
    for (const char* step : {"37.0", "38.0", "37.0", "38.0"})
        RunAndRollBack(company, step);

    // Names up to 3 and items up to 2 are old. All were created at second 1101859200.
    EXPECT_THAT(idents("abmc_customer_internal ORDER BY customer_id"),
                ElementsAre("10000-1101859200", "20000-1101859200", "30002-1101859200", "8000000A-1101859200"));
    EXPECT_THAT(idents("abmc_item_internal WHERE item_id <= 3 ORDER BY item_id"),
                ElementsAre("10000-1101859200", "20001-1101859200", "80000003-1101859200"));
    EXPECT_THAT(idents("abmc_vendor_internal WHERE vendor_id = 4"), ElementsAre("80000004-0"));
    EXPECT_THAT(idents("abmc_employee"), ElementsAre("80000008-1101859200"));
    EXPECT_THAT(idents("abmc_other_internal"), ElementsAre("80000009-0"));
    // Giving all items one identifier is refused, as is an empty one, so the column must end up
    // both unique and mandatory.
    EXPECT_EQ(company.Code("UPDATE abmc_item_internal SET list_ident = 'same'"), -196);
    EXPECT_EQ(company.Code("UPDATE abmc_other_internal SET list_ident = NULL"), -195);
}

TEST(ListIdentifiers, TheFunctionTakesLargeNumbersAndRefusesBadArguments) {
    Company company = Company::At("37.0");
    // The highest old name is 0x010280, low byte first.
    company.Execute(R"(UPDATE abmc_opaque_storage SET blob = 0x00000000000000008002010000000000
                       go
                       INSERT INTO abmc_edlist_deletecount_map (edlist_type, record_id, delete_count) VALUES (2, 66176, 65539))");
    // 66176 is 0x10280 and still old. Its count 65539 is 0x10003, of which only the lower four
    // digits go in, hence 10280 and 0003. The next number, 66177, lies above the limit and becomes
    // 0x80000000 + 0x10281 = 0x80010281.
    EXPECT_EQ(company.Value("SELECT GenerateListId(66176, 5, 2), GenerateListId(66177, 5, 2)"),
              "102800003-5|80010281-5");
    // Without the stored limit no record counts as old, so even number 1 gets the high bit.
    company.Execute("DELETE FROM abmc_opaque_storage");
    EXPECT_EQ(company.Value("SELECT GenerateListId(1, 5, 3)"), "80000001-5");

    // Clears what earlier calls left, because each check below expects exactly one message.
    TakeMessages(company);
    // The arguments are examined from left to right and the first fault is the one reported: with
    // both number and time null it is the number, with time and type null it is the time. The
    // number appears in the message only once it is known to be there.
    for (const auto& [arguments, state, reason] : {std::tuple{"NULL, NULL, 2", "03001", "Empty record id"},
                                                   {"7, NULL, NULL", "03002", "For record id 7. Empty created time"},
                                                   {"7, 5, NULL", "03003", "For record id 7. Empty list type"},
                                                   {"7, 5, 1", "03004", "For record id 7. Unknown list type"}}) {
        EXPECT_EQ(company.Connection().Execute("SELECT GenerateListId(" + std::string(arguments) + ")").state, state);
        EXPECT_THAT(TakeMessages(company), ElementsAre("FUNCT-GenerateListId-EXCEPTION: " + std::string(reason) +
                                                       " - GenerateListId(" + state + ")."));
    }
}

TEST(AreaComments, AreSetOnEveryObjectAndOnlyRetiredTablesMayBeMissing) {
    Company company = Company::Before("43.0");
    EXPECT_THAT(company.Run("43.0").Codes(), Each(0));
    // The underscores are wildcards of `LIKE`, so any three characters match as the prefix. There
    // are 166 commented tables with 19 different comments.
    EXPECT_EQ(
        company.Value(
            "SELECT COUNT(*), COUNT(DISTINCT remarks) FROM SYS.SYSTABLE WHERE remarks LIKE 'SCHEMAGEN PREFIX=___;'"),
        "166|19");

    // The first table dropped counts as retired, so the step must still succeed without it. The
    // second does not, and its absence must make the step fail with 162 ticks made.
    company.Execute("DROP TABLE abmc_item_site_user");
    company.Run("43.0");
    company.Execute("DROP TABLE abmc_pff_category");
    const Outcome outcome = company.Try("43.0");
    EXPECT_FALSE(outcome.status.Succeeded());
    EXPECT_EQ(outcome.ticks, 162U);
}

// The first attempt came to the end of release 19.0, and the file still carries its old version.
TEST(Release17To19, ASecondAttemptFromAnyOfTheirVersionsEndsWithEveryColumn) {
    Company finished = Company::At("39.8");
    const std::string listColumns = "SELECT tname, cname, coltype, length, nulls FROM SYS.SYSCOLUMNS ORDER BY 1, 2";
    const Texts columns = finished.Rows(listColumns);
    for (const char* first : {"10.0", "10.9", "14.0", "21.0", "25.1", "39.3"}) {
        Company company = finished.Copy();
        // Steps through the table of all steps by address, so it relies on `FindStep` returning an
        // element of that table and on a fixed step following every starting point, which ends the
        // loop.
        for (const Step* step = &FindStep(first); !step->IsFixed(); ++step)
            company.Run(step->id);
        Texts missing = columns;
        const Texts now = company.Rows(listColumns);
        const std::set<std::string> present(now.begin(), now.end());
        // Only columns that were lost count, and additional ones are let through. Since type,
        // length and nullability are part of each text, a column that came back with another
        // definition counts as lost too.
        std::erase_if(missing, [&](const std::string& column) { return present.contains(column); });
        EXPECT_THAT(missing, IsEmpty()) << first;
    }
}

} // namespace
} // namespace Testing
