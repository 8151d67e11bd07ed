// The steps of releases 24.0 to 34.0 that move or convert data, and what a second attempt makes of them.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the steps in the order given, one after another on the same company, and expects each to
// report no errors. It looks at Errors() only, not at the code of each statement. EXPECT lets the
// remaining steps run after a failure, so one broken step can bring further failures with it.
void RunCleanly(Company& company, std::initializer_list<const char*> steps) {
    for (const char* step : steps)
        EXPECT_THAT(company.Run(step).Errors(), IsEmpty());
}

// Fails the statement that holds `text`, without sending it.
Interceptor FailAt(std::string text) {
    // The text is captured by copy because the lambda outlives this call and its parameter.
    return [text](const StandIn::Call& call) {
        // A match answers -1 in place of the server. An empty optional lets the statement go
        // through as usual, so one attempt can pass many statements before it meets the failing
        // one. The search takes any part of the statement and heeds case.
        return call.text.find(text) != call.text.npos ? std::optional(-1) : std::nullopt;
    };
}

// Reads the declared length of a column from the catalogue, not the length of a stored value, and
// returns it as text. That is why callers compare it with strings such as "512". For a numeric
// column it is the number of digits.
std::string Width(Company& company, const std::string& table, const std::string& column) {
    return company.Value("SELECT length FROM SYS.SYSCOLUMNS WHERE tname = '" + table + "' AND cname = '" + column +
                         "'");
}

// Follows one rule with its scope and two details through the steps in order. Each block builds on
// the rows that the block before has left, so the blocks cannot be reordered.
TEST(Release24, PriceRuleEntriesGetAKeyAndKeepTheirRules) {
    Company company = Company::Before("83.1");
    // Rule 7 has no name on purpose, for the sake of 84.1 further down. The two details are
    // inserted without an id of their own, so the ids 1 and 2 seen later can come only from the
    // step.
    company.Execute(R"(
        INSERT INTO abmc_price_rule (price_rule_id, name) VALUES (7, NULL);
        INSERT INTO abmc_price_rule_scope (price_rule_scope_id, entity_type_id, column_id, operator_id, price_rule_id)
        VALUES (1, 2, 1, 6, 7);
        INSERT INTO abmc_price_rule_scope_detail (price_rule_scope_id, entity_id) VALUES (1, 1), (1, 3))");

    RunCleanly(company, {"83.1"});
    // Gives neither an id nor an entity. The new key must number on from the converted rows, which
    // makes this row 3, and entity_id must accept NULL.
    company.Execute("INSERT INTO abmc_price_rule_scope_detail (price_rule_scope_id, value) VALUES (1, 'Red')");
    EXPECT_THAT(company.Rows("SELECT price_rule_scope_detail_id, entity_id, value FROM abmc_price_rule_scope_detail "
                             "ORDER BY 1"),
                ElementsAre("1|1|NULL", "2|3|NULL", "3|NULL|Red"));

    // The rule has no name, which 84.1 forbids for the span of a few versions.
    RunCleanly(company, {"83.2", "84.1", "85.4", "86.1", "86.5", "86.6"});
    // The id is left out, so it must go on after the highest existing one: 8 after 7.
    company.Execute("INSERT INTO abmc_price_rule (name) VALUES ('New')");
    // The two dates differ by origin: the rule that was there before the steps gets 0001-01-01,
    // while a rule inserted afterwards gets the column's default, 1901-01-01.
    EXPECT_THAT(company.Rows("SELECT price_rule_id, name, from_date FROM abmc_price_rule ORDER BY 1"),
                ElementsAre("7|NULL|0001-01-01", "8|New|1901-01-01"));

    // The COMMIT comes first so that the later ROLLBACK takes back only this delete and leaves the
    // rows inserted above in place.
    company.Execute("COMMIT; DELETE FROM abmc_price_rule");
    // The scope still refers to rule 7. The delete statement itself gets through, and the refusal
    // comes at the commit.
    EXPECT_TRUE(company.Connection().Commit().Failed());
    // The ROLLBACK brings the rules back. Deleting the scopes must then take their details along,
    // although no statement here touches the detail table.
    company.Execute("ROLLBACK; DELETE FROM abmc_price_rule_scope");
    EXPECT_EQ(company.Value("SELECT COUNT(*) FROM abmc_price_rule_scope_detail"), "0");
}

// Lists the primary keys of the four rule tables and the foreign keys named fkey_price_rule_id, as
// table, index, kind and columns. Foreign keys with other names are left out. Sorting by table and
// index name gives a fixed order to compare with.
Texts RuleKeys(Company& company) {
    return company.Rows(
        "SELECT tname, iname, indextype, colnames FROM SYS.SYSINDEXES WHERE tname IN ('abmc_price_rule', "
        "'abmc_price_rule_scope', 'abmc_price_rule_scope_detail', 'abmc_price_rule_item') AND "
        "(indextype = 'Primary Key' OR iname = 'fkey_price_rule_id') ORDER BY 1, 2");
}

// Interrupted after the rules lost their primary key and before they got it back, an upgrade leaves the file at the
// version that it started from. From before the first price-rule step, that step must find the key to refer to.
TEST(Release24, AnUpgradeInterruptedWhileTheRulesHadNoKeyCompletesTheNextTime) {
    Company company = Company::Before("83.1");
    const std::string lines = "SELECT * FROM abmc_invoice_lineitem ORDER BY 1";
    const Texts sales = company.Rows(lines);
    std::vector<StandIn::Sql::Database> commits;
    // Each clone is the file as a crash right after that commit would leave it, so a single run of
    // 83.1 yields every state in which it could have been interrupted between commits.
    company.Database().ObserveCommits([&] { commits.push_back(company.Database().Clone()); });
    RunCleanly(company, {"83.1"});
    // Stops the recording before the clones are used. The callback holds references to locals of
    // this test.
    company.Database().ObserveCommits({});

    // Counts the clones that really lack the key, for the check after the loop.
    int keyless = 0;
    for (StandIn::Sql::Database& database : commits) {
        Company crashed(std::move(database));
        // Clones taken before the key was dropped or after it was put back are of no interest
        // here.
        if (crashed.Value("SELECT COUNT(*) FROM SYS.SYSINDEXES WHERE tname = 'abmc_price_rule' AND "
                          "indextype = 'Primary Key'") != "0")
            continue;
        ++keyless;
        // Marks the file as older than all the price-rule steps, so that the upgrade goes through
        // 82.4 again instead of starting at 83.1.
        crashed.Stamp(0);
        const Outcome outcome = crashed.Upgrade();
        ASSERT_TRUE(outcome.status.Succeeded()) << outcome.Errors().back();
        // Finds the first statement sent for 82.4. The statements checked below are counted from
        // this one, so adding or removing a statement in that stretch shifts the numbers 9, 19 and
        // 26.
        const auto first = std::ranges::find(outcome.statements, "82.4", &SentStatement::step);
        ASSERT_NE(first, outcome.statements.end());
        // The crashed file has been through 82.4 once, so its first statement answers -110 and the
        // upgrade carries on. The foreign keys that follow are what must succeed, and they can do
        // so only if the rules have a primary key again.
        EXPECT_EQ(first->code, -110);
        EXPECT_THAT(first->swallowed, IsEmpty());
        // The foreign keys to the rules: of the conditions, of the rule items and of the quantity discounts.
        for (const int statement : {9, 19, 26})
            EXPECT_EQ(first[statement].code, 0) << first[statement].text;

        // The first entry is the one that was lost, the primary key of the rules. The two entries
        // named fkey_price_rule_id depend on it.
        EXPECT_THAT(RuleKeys(crashed),
                    ElementsAre("abmc_price_rule|abmc_price_rule|Primary Key|price_rule_id ASC",
                                "abmc_price_rule_item|abmc_price_rule_item|Primary Key|price_rule_id ASC,item_id ASC",
                                "abmc_price_rule_item|fkey_price_rule_id|Foreign Key|price_rule_id ASC",
                                "abmc_price_rule_scope|abmc_price_rule_scope|Primary Key|price_rule_scope_id ASC",
                                "abmc_price_rule_scope|fkey_price_rule_id|Foreign Key|price_rule_id ASC",
                                "abmc_price_rule_scope_detail|abmc_price_rule_scope_detail|Primary Key|"
                                "price_rule_scope_detail_id ASC"));
        // Only the number of rows is compared, because SELECT * returns whatever columns the whole
        // upgrade has left in the table.
        EXPECT_EQ(crashed.Rows(lines).size(), sales.size());
    }
    // Without this count the test would pass even if each clone had its key and the loop skipped
    // them all.
    EXPECT_EQ(keyless, 2);
}

// Shows that 84.1 decides by the data: the name becomes required if each rule has one and stays
// optional if a rule has none. 85.4 makes it optional again in both cases.
TEST(Release24, RuleNamesAreRequiredFromWhenEveryRuleHasOne) {
    const auto nullable = [](Company& company) {
        return company.Value("SELECT nulls FROM SYS.SYSCOLUMNS WHERE tname = 'abmc_price_rule' AND cname = 'name'");
    };
    // These are SQL literals and go into the statement as they stand, hence the quotes inside the
    // first one.
    for (const char* name : {"'Spring'", "NULL"}) {
        SCOPED_TRACE(name);
        Company company = Company::Before("84.1");
        Insert(company, "abmc_price_rule", {{"name", name}});
        const Outcome outcome = company.Run("84.1");
        // All eight statements must succeed for the nameless rule too. The step may not try to
        // forbid NULL and let the server refuse.
        EXPECT_THAT(outcome.Codes(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
        // The first character tells the cases apart: 'Spring' begins with a quote, NULL with an N.
        EXPECT_EQ(nullable(company), *name == 'N' ? "Y" : "N");
        RunCleanly(company, {"85.4"});
        EXPECT_EQ(nullable(company), "Y");
    }
}

// Writes values under the old column names, runs the steps that rename the columns, and reads the
// values back under the new names.
TEST(Release24, RenamedColumnsKeepTheirValues) {
    Company company = Company::Before("83.0");
    company.Execute(R"(
        UPDATE abmc_invoice_lineitem SET original_amount_amt = 425.5 WHERE target_id = 91;
        UPDATE abmc_bill_lineitem SET salesrep_id = 1 WHERE target_id = 41)");
    RunCleanly(company, {"83.0", "83.4"});
    // These rows go in between the steps because they use the old names customer_id and
    // transaction_number, which later become name_id and doc_num. The second row leaves both
    // columns NULL, to show that NULL does not turn into an empty text or a zero.
    Insert(company, "abmc_sent_email", {{"customer_id", "3"}, {"transaction_number", "12345"}});
    Insert(company, "abmc_sent_email");
    RunCleanly(company, {"86.0", "86.11", "92.0"});

    EXPECT_EQ(company.Value("SELECT base_unit_price_qnty FROM abmc_invoice_lineitem WHERE target_id = 91"),
              "425.50000");
    EXPECT_EQ(company.Value("SELECT sales_rep_id FROM abmc_bill_lineitem WHERE target_id = 41"), "1");
    // The length of 5 proves that the converted number carries no padding, which the text alone
    // might not show.
    EXPECT_THAT(company.Rows("SELECT name_id, doc_num, LENGTH(doc_num) FROM abmc_sent_email ORDER BY sent_email_id"),
                ElementsAre("3|12345|5", "NULL|NULL|NULL"));

    // A second attempt does not bring back the old name of the sales rep.
    RunCleanly(company, {"82.5"});
    // Three of the six statements rename a column whose old name is gone and answer -143. The
    // statements between them must still be sent and succeed, so a failed rename may not end the
    // step.
    EXPECT_THAT(company.Run("86.11").Codes(), ElementsAre(-143, 0, -143, 0, -143, 0)) << "renamed already";
    EXPECT_EQ(company.Value("SELECT sales_rep_id FROM abmc_bill_lineitem WHERE target_id = 41"), "1");
    // None of the tables may have an old name left, not just the one whose value was read above.
    EXPECT_THAT(company.Rows("SELECT tname FROM SYS.SYSCOLUMNS WHERE cname IN ('salesrep_id', 'jobtype_id')"),
                IsEmpty());
}

// The step takes the column through the passing name foo. If it stops there, the values stand
// under foo, and the next attempt must pick them up rather than begin with a fresh column. The
// attempt is repeated from 84.0 itself and also after an earlier step, 63.0, has run again.
TEST(Release24, TheRespeltEmployeeColumnSurvivesAnAttemptThatStoppedHalfWay) {
    for (const char* repeatedFirst : {"", "63.0"}) {
        Company company = Company::Before("84.0");
        company.Execute("UPDATE es_liability_payment_lineitem SET employee_id = 8");
        // Stops the step at the statement that renames foo. ASSERT is used because without this
        // interruption the rest would prove nothing.
        ASSERT_FALSE(company.Try("84.0", FailAt("RENAME foo")).status.Succeeded());

        if (*repeatedFirst)
            company.Run(repeatedFirst);
        company.Run("84.0");
        EXPECT_THAT(company.Rows("SELECT employee_id FROM es_liability_payment_lineitem"), ElementsAre("8", "8"));
        EXPECT_EQ(company.Value("SELECT cname FROM SYS.SYSCOLUMNS WHERE tname = 'es_liability_payment_lineitem' "
                                "AND cname IN ('employee_id', 'foo')"),
                  "employee_id");
    }
}

// Notes numbered from 50331648 up become entity type 3 and have that number taken off; lower ones
// become type 2 and keep theirs. So 50331655 turns into 7, and 67108869 into 16777221. A second
// run must leave the result alone, although the reduced numbers now look like those of type 2.
TEST(Release24, NotesAreSplitByKindOnceOnly) {
    Company company = Company::Before("88.0");
    // The numbers lie on both sides of the limit: 50331647 is the last to stay and 50331648 the
    // first to move, ending at 0. The number -1 must stay too. Each note carries its original
    // number as its text, so it can be recognized after the change.
    for (const char* number : {"-1", "7", "50331647", "50331648", "50331655", "67108869"})
        Insert(company, "abmc_notepad", {{"key_fld", "0"}, {"rec_num", number}, {"data_fld", number}});
    Insert(company, "abmc_notepad", {{"key_fld", "1"}, {"rec_num", "8"}, {"data_fld", "8"}});

    for (const char* run : {"first", "second"}) {
        company.Run("88.0");
        EXPECT_THAT(company.Rows("SELECT data_fld, entity_type_id, rec_num FROM abmc_notepad ORDER BY 2, 3"),
                    ElementsAre("-1|2|-1", "7|2|7", "8|2|8", "50331647|2|50331647", "50331648|3|0", "50331655|3|7",
                                "67108869|3|16777221"))
            << run;
    }

    RunCleanly(company, {"94.7"});
    // Of the notes of type 2, the one with key_fld 1, number 8, is not preferred. Neither is any
    // note of type 3.
    EXPECT_THAT(company.Rows("SELECT data_fld FROM abmc_notepad WHERE preferred_note = 1 ORDER BY rec_num"),
                ElementsAre("-1", "7", "50331647"));
}

// The new column must be filled from the time of the last change, whether the step adds it itself
// or finds it there, still empty, from an earlier attempt.
TEST(Release24, PaychecksAreOrderedByTheirLastChange) {
    for (const bool stoppedBefore : {false, true}) {
        SCOPED_TRACE(stoppedBefore);
        Company company = Company::Before("88.5");
        company.Execute("UPDATE es_paycheck_header SET db_modified_tms = '2005-03-16 09:30'");
        if (stoppedBefore) // what an attempt leaves when its update fails
            company.Execute("ALTER TABLE es_paycheck_header ADD paycheck_order_tms TIMESTAMP NULL");
        RunCleanly(company, {"88.5"});
        // The second value must still be the time set above: filling the new column may not count
        // as a change of the paycheck.
        EXPECT_EQ(company.Value("SELECT paycheck_order_tms, db_modified_tms FROM es_paycheck_header"),
                  "2005-03-16 09:30:00.000|2005-03-16 09:30:00.000");
        // NULL is forbidden in the end even if the column was first added as nullable, and new
        // paychecks get the current time by default.
        EXPECT_EQ(company.Value("SELECT nulls, UPPER(default_value) FROM SYS.SYSCOLUMNS "
                                "WHERE tname = 'es_paycheck_header' AND cname = 'paycheck_order_tms'"),
                  "N|CURRENT UTC TIMESTAMP");
    }
}

TEST(Release24, APriceLevelItemKeepsThePriceThatFitsItsItem) {
    Company company = Company::Before("93.1");
    // Item 2 is priced by an amount, item 10 by a percentage.
    company.Execute(R"(
        INSERT INTO abmc_price_level_item (price_level_id, item_id, computed_price_amt, computed_price_pct, db_created_tms)
        VALUES (1, 2, 70, 5, '2013-01-01'), (1, 10, 60, 4, '2013-01-01'))");
    RunCleanly(company, {"93.1"});
    // Each row began with both prices. Item 2 keeps the amount of 70 and loses the percentage;
    // item 10 keeps the 4 percent and loses the amount. The year shows that the creation time is
    // not set anew when the row is converted.
    EXPECT_THAT(company.Rows("SELECT item_id, computed_price_amt, computed_price_pct, YEAR(db_created_tms) "
                             "FROM abmc_price_level_item ORDER BY 1"),
                ElementsAre("2|70.00000|NULL|2013", "10|NULL|4.00000|2013"));
}

// An email of type 20 with an amount of 0 gets the net pay of its paycheck, here 600 - 90 = 510,
// but only in locale 0. The second email already has an amount and keeps its 5; the third is of
// another type and keeps its 0.
TEST(Release24, EmailedPaychecksGetTheirNetPayAndKeepTheirDate) {
    struct Case {
        const char* locale;
        const char* amount;
    };
    // Either step is run alone on the same starting data, so each of them has to give the full
    // result by itself.
    for (const char* step : {"94.3", "94.5"}) {
        for (const auto& [locale, amount] : {Case{"0", "510"}, Case{"3", "0"}, Case{"unknown", "0"}}) {
            // Paycheck 24 is 600 less 90 of tax, and now goes out by direct deposit.
            Company company = Company::Before("94.3");
            // Sets up the deposit line and the three emails in one go. They are all dated 2013, so
            // an update that touched sent_date would show up in the year.
            company.Execute(std::string("UPDATE cf_sysinfo SET sysinfo_value = '") + locale + R"('
                 WHERE sysinfo_name = 'locale';
                UPDATE es_payroll_item SET type = 11 WHERE payroll_item_id = 3;
                UPDATE es_paycheck_lineitem SET payroll_item_id = 3 WHERE target_id = 240;
                INSERT INTO abmc_sent_email
                    (transaction_id, transaction_amt, transaction_type, sent_to_email_id, email_subject, sent_date)
                VALUES (24, 0, 20, '', '', '2013-01-01'), (24, 5, 20, '', '', '2013-01-01'),
                       (9, 0, 4, '', '', '2013-01-01'))");
            company.Run(step);
            EXPECT_THAT(company.Rows("SELECT CAST(transaction_amt AS INT), YEAR(sent_date) FROM abmc_sent_email "
                                     "ORDER BY sent_email_id"),
                        ElementsAre(amount + std::string("|2013"), "5|2013", "0|2013"))
                << step << " in locale " << locale;
        }
    }
}

// Stores a text that fills the old column, or a number, then runs the widening step. The value,
// the new width and the rule on NULL are checked each time.
TEST(Releases24To25, WidenedColumnsKeepTheirValuesAndTheirNulls) {
    struct Case {
        const char* step;
        const char* table;
        const char* column;
        int length; // of the stored text, or 0 for the number 12.5
        // Values for further columns that the row needs, such as its key.
        ColumnValues others;
        // The expected length and nullability as the catalogue gives them after the step, as text;
        // "Y" means that NULL is allowed.
        const char* width;
        const char* nulls;
    };
    const Case cases[] = {
        {"85.0", "es_employee_attachments_payroll_item", "court_reference_number", 14, {}, "15", "Y"},
        {"91.0",
         "abmc_price_level_item",
         "computed_price_amt",
         0,
         {{"price_level_id", "1"}, {"item_id", "2"}},
         "20",
         "Y"},
        {"100.0", "abmc_sendforms_message", "t4_savedpdfpath", 256, {}, "261", "Y"},
        {"100.0", "abmc_sendforms_message", "email_body", 2048, {}, "32001", "Y"},
        {"100.0", "abmc_message_template_type", "template_bcc", 1024, {{"message_template_type_id", "1"}}, "1025", "Y"},
        {"100.0", "abmc_message_template", "template_name", 61, {{"message_template_type_id", "1"}}, "61", "N"},
        {"101.0", "es_employee", "social_insurance_number", 14, {}, "257", "Y"},
        {"103.0", "abmc_custom_field_type", "custom_field_name", 31, {}, "32", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.column);
        Company company = Company::Before(c.step);
        // A template belongs to a template type, so that row has to be there first.
        if (std::string(c.table) == "abmc_message_template")
            Insert(company, "abmc_message_template_type", {{"message_template_type_id", "1"}});
        // An SQL expression rather than the value itself. It serves both to insert the row and to
        // find it again: a length of 14 gives REPEAT('x', 14).
        const std::string value = c.length ? "REPEAT('x', " + std::to_string(c.length) + ")" : "12.5";
        ColumnValues values = c.others;
        values[c.column] = value;
        InsertDistinct(company, c.table, values);
        // Looks for the row by its full value, so a text that was cut or changed is not found and
        // the count drops to 0.
        const std::string stored =
            "SELECT " + std::string(c.column) + " FROM " + c.table + " WHERE " + c.column + " = " + value;
        // Shows that the old column already held the whole value. A row missing after the step is
        // then the step's doing.
        ASSERT_EQ(company.Rows(stored).size(), 1U);

        RunCleanly(company, {c.step});
        EXPECT_EQ(company.Rows(stored).size(), 1U);
        EXPECT_EQ(Width(company, c.table, c.column), c.width);
        EXPECT_EQ(company.Value("SELECT nulls FROM SYS.SYSCOLUMNS WHERE tname = '" + std::string(c.table) +
                                "' AND cname = '" + c.column + "'"),
                  c.nulls);
    }
}

// The step gives template_name a width of 61, so 62 characters are one too many. It must fail and
// leave the name whole instead of cutting it to fit.
TEST(Release25, ATemplateNameThatNoLongerFitsFailsTheStepUncut) {
    Company company = Company::Before("100.0");
    Insert(company, "abmc_message_template_type", {{"message_template_type_id", "1"}});
    Insert(company, "abmc_message_template",
           {{"message_template_type_id", "1"}, {"template_name", "REPEAT('n', 62)"}, {"is_default_template", "0"}});
    EXPECT_FALSE(company.Try("100.0").status.Succeeded());
    EXPECT_EQ(company.Value("SELECT LENGTH(template_name) FROM abmc_message_template"), "62");
}

// The name "Open" stands at 3, 7 and 9. Measurement 3 names no one; aggregates 1 and 2 differ only in those ids.
Company WithCounters() {
    Company company = Company::Before("105.0");
    // Measurement 1 uses only 7 and 9, so all four of its ids become 3. Measurement 3 refers to a
    // name 6, which does not exist. Aggregate 1 has the ids 7, 5, 9, 5 and aggregate 2 has 3, 5,
    // 3, 5; with 7 and 9 replaced by 3 they are the same. Each aggregate has one detail, whose
    // quantity of 11, 22 or 33 tells where it came from.
    company.Execute(R"(
        INSERT INTO perf_performance_counter_event_name VALUES (3, 1, 'Open'), (5, 1, 'Ann'), (7, 2, 'Open'), (9, 1, 'Open');
        INSERT INTO perf_performance_counter_data VALUES
            (1, 7, 9, 7, 9, 1, 10, '2014-01-01', '2014-01-01'),
            (2, 3, 5, 5, 5, 2, 20, '2014-01-01', '2014-01-01'),
            (3, 3, 5, 6, 5, 1, 30, '2014-01-01', '2014-01-01');
        INSERT INTO perf_performance_aggr_header VALUES
            (1, 1, 7, 5, 9, 5, '2014-01-01', '2014-01-31', NULL),
            (2, 1, 3, 5, 3, 5, '2014-01-01', '2014-01-31', '2014-02-01'),
            (3, 2, 9, 7, 5, 9, '2014-01-01', '2014-01-31', '2014-02-01');
        INSERT INTO perf_performance_aggr_detail VALUES (1, 1, 1, 0, 1, 11), (2, 2, 1, 0, 1, 22), (3, 3, 1, 0, 1, 33))");
    return company;
}

// Describes the end state for the data of WithCounters. Both the plain run and the repeated ones
// must reach exactly this.
void ExpectFoldedCounters(Company& company) {
    EXPECT_THAT(company.Rows("SELECT * FROM perf_performance_counter_event_name ORDER BY 1"),
                ElementsAre("3|Open", "5|Ann"));
    // The metric now stands in a table of its own. The LEFT JOIN keeps a measurement that has lost
    // its metric visible, with NULLs, where an inner join would hide it. Measurement 3 is gone.
    EXPECT_THAT(company.Rows(R"(
        SELECT event_name_id, user_id, machine_id, zv_version_id, YEAR(db_created_tms), metric_type,
               CAST(metric_value AS INT)
          FROM perf_performance_counter_data AS d
          LEFT JOIN perf_performance_counter_metric AS m ON m.performance_counter_data_id = d.performance_counter_data_id
         ORDER BY d.performance_counter_data_id)"),
                ElementsAre("3|3|3|3|2014|1|10", "3|5|5|5|2014|2|20"));
    // Of the two equal aggregates the one with the lower id stays, even though their last dates
    // differ. Aggregate 3 turns from 9, 7, 5, 9 into 3, 3, 5, 3.
    EXPECT_THAT(company.Rows("SELECT perf_performance_aggr_header_id, event_name_id, user_id, machine_id, "
                             "zv_version_id FROM perf_performance_aggr_header ORDER BY 1"),
                ElementsAre("1|3|5|3|5", "3|3|3|5|3"));
    // The 22 belonged to aggregate 2 and goes with it. It is not added to the 11 of the aggregate
    // that stays.
    EXPECT_THAT(company.Rows("SELECT quantity FROM perf_performance_aggr_detail ORDER BY 1"), ElementsAre("11", "33"));
    // The keys of the measurements have no names, so a second attempt must not add them again.
    EXPECT_THAT(company.Rows("SELECT columns FROM SYS.SYSFOREIGNKEYS WHERE foreign_tname = "
                             "'perf_performance_counter_data' ORDER BY 1"),
                ElementsAre("event_name_id IS performance_counter_event_name_id",
                            "machine_id IS performance_counter_event_name_id",
                            "user_id IS performance_counter_event_name_id",
                            "zv_version_id IS performance_counter_event_name_id"));
}

TEST(Release25, PerformanceCountersAreFoldedAndKeyed) {
    Company company = WithCounters();
    RunCleanly(company, {"105.0"});
    ExpectFoldedCounters(company);

    // Only the headers and the measurements are deleted here. The details and the metrics must
    // follow through their keys, which the counts below confirm.
    company.Execute(R"(
        UPDATE perf_performance_aggr_header SET metric_type = metric_type + 2;
        DELETE FROM perf_performance_aggr_header;
        DELETE FROM perf_performance_counter_data)");
    EXPECT_EQ(company.Value("SELECT (SELECT COUNT(*) FROM perf_performance_aggr_detail), "
                            "(SELECT COUNT(*) FROM perf_performance_counter_metric)"),
              "0|0");
}

// Breaks off the first attempt at a different statement each time, then runs the step again
// without interference and expects the same end state as an undisturbed run.
TEST(Release25, PerformanceCountersSurviveASecondAttemptFromAnyStatement) {
    // Built once and copied for each round, so that each one starts from the same untouched data.
    Company start = WithCounters();
    for (int sent = 1; sent <= 21; ++sent) {
        SCOPED_TRACE(sent);
        Company company = start.Copy();
        // Lets as many executed statements through as sent says and fails the next one: with 1,
        // the first passes and the second fails. Calls that execute nothing are not counted, since
        // the test before && keeps the counter as it is. After the failure the counter is below 0,
        // so nothing else is failed. The lambda is mutable because it changes its own copy of the
        // counter.
        company.Try("105.0", [left = sent](const StandIn::Call& call) mutable {
            return call.Executes() && left-- == 0 ? std::optional(-1) : std::nullopt;
        });
        company.Run("105.0");
        ExpectFoldedCounters(company);
    }
}

// The plan type must equal the old flag as it stands: 0 stays 0 and 1 becomes 1.
TEST(Release26, TheStudentLoanPlanFollowsTheFlag) {
    for (const std::string flag : {"0", "1"}) {
        Company company = Company::Before("112.3");
        company.Execute("UPDATE es_employee_tax SET is_subject_to_collection_student_loans_bool = " + flag);
        RunCleanly(company, {"112.3"});
        EXPECT_EQ(company.Value("SELECT plan_Type_For_Student_Loan FROM es_employee_tax"), flag);
    }
}

// Inserts a row into each table and returns the highest two numbers, as task and tracker. Each
// call therefore uses up a number in both tables, and callers must count that in: two calls in a
// row give different results.
std::string NextQueueNumbers(Company& company) {
    Insert(company, "tq_task_queue");
    Insert(company, "tq_qmt_tracker");
    return company.Value("SELECT (SELECT MAX(task_id) FROM tq_task_queue), (SELECT MAX(qmt_id) FROM tq_qmt_tracker)");
}

// Checks the numbering after the step from three starting points: a queue never used, one emptied
// of its rows, and one whose sequences have already handed out numbers.
TEST(Release26, TheTaskQueueNumbersOnWithoutItsSequences) {
    Company unused = Company::At("112.8");
    EXPECT_EQ(NextQueueNumbers(unused), "101|51");

    // Without even the base row, each number starts after its floor.
    Company emptied = Company::Before("112.8");
    emptied.Execute("DELETE FROM tq_global_qmt; DELETE FROM tq_qmt_tracker");
    RunCleanly(emptied, {"112.8"});
    EXPECT_EQ(NextQueueNumbers(emptied), "101|51");

    Company company = Company::Before("112.8");
    // Before the step the numbers come from the sequences. Two calls use up 100 and 101, so the
    // step has to carry on at 102 and may not fall back to its floors of 100 and 50.
    EXPECT_EQ(NextQueueNumbers(company), "100|100");
    EXPECT_EQ(NextQueueNumbers(company), "101|101");
    Insert(company, "tq_global_qmt", {{"global_qmt_id", "100"}});
    RunCleanly(company, {"112.8"});
    EXPECT_EQ(NextQueueNumbers(company), "102|102");
    // The row inserted above must stay the only one: the step may not put its base row of 50
    // beside numbers already in use.
    EXPECT_EQ(company.Value("SELECT global_qmt_id FROM tq_global_qmt"), "100");
    // A negative code means that the drop failed, so the sequence is no longer there.
    EXPECT_LT(company.Code("DROP SEQUENCE ZVAdminGroup.taskIDSequence"), 0);
    EXPECT_LT(company.Code("DROP SEQUENCE ZVAdminGroup.qmtIDSequence"), 0);
}

// Runs the steps that set up the queue again on a finished file. The remarks, the base rows and
// their values must come out as after the first time, without duplicates.
TEST(Release26, ASecondAttemptEndsWithTheSameTaskQueue) {
    Company company = Company::At("112.8");
    company.Run("112.2");
    company.Run("112.7");
    RunCleanly(company, {"112.8"});
    EXPECT_THAT(company.Rows("SELECT table_name, remarks FROM SYS.SYSTABLE WHERE table_name IN ('tq_map', "
                             "'tq_task_queue') ORDER BY 1"),
                ElementsAre("tq_map|SCHEMAGEN PREFIX=EDL;", "tq_task_queue|SCHEMAGEN PREFIX=TXN;"));
    EXPECT_EQ(company.Value("SELECT * FROM tq_map"), "LAST_CLEANUP_DATE|20000101|0");
    // The two tables are joined without a condition, which gives one row for each pair. A single
    // row of 50 on both sides is what the first run left.
    EXPECT_EQ(company.Value("SELECT qmt_id, client_id, global_qmt_id FROM tq_qmt_tracker, tq_global_qmt"),
              "50|BASE_QMT_ID|50");
}

// The server commits each drop, so a crash can fall between them. The next run still drops the sequence that is left.
TEST(Release26, ASecondAttemptDropsTheSequenceThatAnInterruptedOneLeft) {
    // Uses two numbers of each sequence, then takes a clone at each commit of the step and looks
    // for the one in which only the second sequence is left.
    Company company = Company::Before("112.8");
    EXPECT_EQ(NextQueueNumbers(company), "100|100");
    EXPECT_EQ(NextQueueNumbers(company), "101|101");
    Insert(company, "tq_global_qmt", {{"global_qmt_id", "101"}});

    std::vector<StandIn::Sql::Database> commits;
    company.Database().ObserveCommits([&] { commits.push_back(company.Database().Clone()); });
    RunCleanly(company, {"112.8"});
    company.Database().ObserveCommits({});

    const std::string sequences = "SELECT sequence_name FROM SYS.SYSSEQUENCE ORDER BY 1";
    std::optional<Company> crashed;
    // Clones that match replace one another, so the last of them is kept.
    for (StandIn::Sql::Database& database : commits) {
        Company candidate(std::move(database));
        if (candidate.Rows(sequences) == Texts{"qmtIDSequence"})
            crashed.emplace(std::move(candidate));
    }
    // If the step stopped committing between the two drops, this state would no longer occur and
    // the rest would have nothing to test.
    ASSERT_TRUE(crashed);

    Company& again = *crashed;
    const Outcome outcome = again.Run("112.8");
    // One statement is all that remains to be done, the drop of the sequence that is left. The
    // conversion of the tables is not repeated.
    EXPECT_THAT(outcome.Codes(), ElementsAre(0));
    EXPECT_THAT(outcome.Errors(), IsEmpty());
    EXPECT_THAT(again.Rows(sequences), IsEmpty());
    EXPECT_LT(again.Code("DROP SEQUENCE ZVAdminGroup.qmtIDSequence"), 0);
    EXPECT_THAT(
        again.Rows("SELECT tname, LOWER(default_value) FROM SYS.SYSCOLUMNS WHERE cname IN ('task_id', 'qmt_id') "
                   "AND tname IN ('tq_task_queue', 'tq_qmt_tracker') ORDER BY 1"),
        ElementsAre("tq_qmt_tracker|autoincrement", "tq_task_queue|autoincrement"));
    EXPECT_EQ(again.Value("SELECT global_qmt_id FROM tq_global_qmt"), "101");
    // The rows go up to 101 in both tables, so the new numbering has to continue from there.
    EXPECT_EQ(NextQueueNumbers(again), "102|102");
}

// Interrupted after its row was committed, the step runs again and must still reach the table's comment.
TEST(Release27, ASecondAttemptStillCommentsOnThePreferenceData) {
    // Taking the comment away from a finished file gives the state of an interrupted run: the row
    // is there, the comment is not.
    Company company = Company::At("116.1");
    company.Execute("COMMENT ON TABLE ZVAdminGroup.abmc_pref_data IS NULL");
    const Outcome outcome = company.Run("116.1");
    // The first statement meets what is already there and answers -110. The other three must still
    // be sent, and the comment depends on them.
    EXPECT_THAT(outcome.Codes(), ElementsAre(-110, 0, 0, 0));
    EXPECT_THAT(outcome.Errors(), testing::Not(testing::Contains(testing::HasSubstr("swallowed"))));
    EXPECT_EQ(company.Value("SELECT remarks FROM SYS.SYSTABLE WHERE table_name = 'abmc_pref_data'"),
              "SCHEMAGEN PREFIX=EDL;");
    // The row from the first run must not have been inserted a second time.
    EXPECT_EQ(company.Value("SELECT COUNT(*) FROM abmc_pref_data"), "1");
}

TEST(Release28, WidenedColumnsKeepTheirValues) {
    Company company = Company::Before("120.6");
    // The value begins and ends with a zero, so it would change if the widening stripped zeros or
    // filled the column up with them.
    company.Execute("INSERT INTO abmc_unattended_user (user_id, password) VALUES (1, 0x00ff1000)");
    RunCleanly(company, {"120.6", "120.16"});
    EXPECT_EQ(company.Value("SELECT password FROM abmc_unattended_user"), "0x00ff1000");
    EXPECT_EQ(Width(company, "abmc_unattended_user", "password"), "512");
    EXPECT_EQ(Width(company, "es_employee", "birth_date"), "257");

    RunCleanly(company, {"145.1", "145.3", "145.4"});
    // The leading zeros show that the numbers are still kept as text, and the date must read as it
    // did before the columns were widened.
    EXPECT_EQ(company.Value("SELECT birth_date, social_security_num, bank_account_num, bank_routing_num "
                            "FROM es_employee, es_direct_deposit"),
              "1979-06-14|000-00-0008|0007654321|000000000");
    // Counts the columns of this width in all tables of the owner, so a column that the steps
    // forget lowers the number.
    EXPECT_EQ(company.Value("SELECT COUNT(*) FROM SYS.SYSCOLUMNS WHERE creator = 'ZVAdminGroup' AND length = 513"),
              "21");
    EXPECT_EQ(company.Value("SELECT nulls FROM SYS.SYSCOLUMNS WHERE cname = 'cc_num_key'"), "N");
}

// Items that exist when the steps run are put into category 2, while a row inserted later without
// a category gets 1 by default. The steps also first require a category name and then stop
// requiring it.
TEST(Release33, ExistingItemsStayInCategoryTwoAndNewOnesStartInOne) {
    Company company = Company::Before("141.3");
    RunCleanly(company, {"141.3"});
    const char* const nameless = "INSERT INTO abmc_categories (category_desc) VALUES ('No name')";
    // The same statement is used before and after 142.5: refused here for want of a name, accepted
    // there.
    EXPECT_EQ(company.Code(nameless), -195);

    RunCleanly(company, {"142.5"});
    EXPECT_EQ(company.Code(nameless), 0);
    Insert(company, "abmc_item_user", {{"item_id", "99"}});
    // Grouping shows both sides at once: the one new item in category 1 and all fifteen older ones
    // in category 2, with the same defaults in the other two columns.
    EXPECT_THAT(company.Rows("SELECT category_id, is_sn_lot_num_enabled, expiration_date_state, COUNT(*) "
                             "FROM abmc_item_user GROUP BY category_id, is_sn_lot_num_enabled, expiration_date_state "
                             "ORDER BY 1"),
                ElementsAre("1|-1|-1|1", "2|-1|-1|15"));
}

// A deleted row takes its dependent rows with it, or the delete is refused: nothing is left naming a row that is gone.
TEST(Releases26To34, DeletesCascadeOrAreRefusedAsTheKeysSay) {
    struct Case {
        const char* parent;
        const char* key;
        const char* child;
        ColumnValues link; // names parent row 1
        int code;          // of deleting that row
    };
    // One parent can have both kinds of dependents: abmc_entity_groups_header takes its rules with
    // it but is refused while a role refers to the group. The last case is a table that refers to
    // itself, with category 2 below category 1.
    const Case cases[] = {
        {"abmc_scheduled_report_schedule", "schedule_id", "abmc_scheduled_report_task", {{"schedule_id", "1"}}, -198},
        {"abmc_inventory_shippinginfo_header",
         "shipinfo_id",
         "abmc_inventory_shippinginfo_lineitem",
         {{"shipinfo_id", "1"}},
         -198},
        {"abmc_entity_groups_header", "group_id", "abmc_entity_group_rules", {{"group_id", "1"}}, 0},
        {"abmc_entity_groups_header",
         "group_id",
         "abmc_role_groups_action",
         {{"group_id", "1"}, {"role_id", "1"}},
         -198},
        {"abmc_advanced_olb_rules", "rule_id", "abmc_advanced_olb_rule_conditions", {{"rule_id", "1"}}, 0},
        {"abmc_approvals", "approval_id", "abmc_approvals_txntype_approvers", {{"approval_id", "1"}}, 0},
        {"abmc_approvals", "approval_id", "abmc_approvals_event_trail", {{"approval_id", "1"}}, 0},
        {"abmc_trips_data", "trip_id", "abmc_trips_service_data", {{"trip_id", "1"}}, 0},
        {"abmc_multi_entity_relation", "relation_id", "abmc_multi_entity_transaction", {{"relation_id", "1"}}, -198},
        {"abmc_multi_entity_relation",
         "relation_id",
         "abmc_multi_entity_rejected_txn_receiver",
         {{"relation_id", "1"}},
         -198},
        {"abmc_categories", "category_id", "abmc_categories", {{"category_id", "2"}, {"parent_id", "1"}}, -198},
    };
    // The upgrade runs once and each case works on a copy, because the inserts and deletes of one
    // case would otherwise disturb the next.
    Company upgraded = Company::At("146.25");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        Company company = upgraded.Copy();
        Insert(company, c.parent, {{c.key, "1"}});
        Insert(company, c.child, c.link);
        // Counts the child row by the first of its link columns. For the categories this is
        // category_id = 2, the child itself, and not its reference to the parent.
        const std::string linked = std::string("SELECT COUNT(*) FROM ") + c.child + " WHERE " + c.link.begin()->first +
                                   " = " + c.link.begin()->second;
        EXPECT_EQ(company.Code(std::string("DELETE FROM ") + c.parent + " WHERE " + c.key + " = 1"), c.code);
        // A delete that succeeds must have taken the child with it. One that was refused must have
        // left it untouched.
        EXPECT_EQ(company.Value(linked), c.code == 0 ? "0" : "1");
    }
}

// An ignored error leaves no trace in the outcome of a step, so only the data can show that these
// blocks took effect.
TEST(Releases24To34, BlocksThatIgnoreErrorsDoTheirWork) {
    Company company = Company::At("146.25");
    EXPECT_THAT(company.Rows("SELECT entitlement_id, name, attributes_id FROM abmc_entitlement ORDER BY 1"),
                ElementsAre("20|Scheduled Reports|125", "183|Ledgerfold Advanced Reporting|1"));
    EXPECT_EQ(company.Value("SELECT setting FROM SYS.SYSOPTIONS WHERE \"option\" = 'max_recursive_iterations'"),
              "10000");
    // The pattern leaves out groups with other prefixes that the member may also belong to.
    EXPECT_EQ(company.Value("SELECT group_name FROM SYS.SYSGROUPS WHERE member_name = 'ZVAdvancedReportGroup' "
                            "AND group_name LIKE 'ZV%'"),
              "ZVReportAdminGroup");
    EXPECT_EQ(company.Value("SELECT * FROM abmc_pref_data"), "Vaskor:Payments:PreMFA|");
}

// Repeats the steps from 82.0 on, except the fixed ones, on a file that has already been through
// them. They share one company, so each meets what the repeated ones before it have left. The loop
// has no expectation of its own, so a failure shows only through Run.
TEST(Releases24To34, AllCanBeRepeated) {
    Company company = Company::At("146.25");
    for (const Step& step : AllSteps()) {
        if (!step.IsFixed() && step.entry.version >= MakeSchemaVersion(82, 0))
            company.Run(step.id);
    }
}

} // namespace
} // namespace Testing
