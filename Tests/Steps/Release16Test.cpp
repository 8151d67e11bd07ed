// The steps of release 16.0 that move data or have a shape of their own.
#include "Tests/Support/Scripted.h"
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

#include <cstring>
#include <map>

namespace Testing {
namespace {

using StandIn::CallKind;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The closure answers every call of `kind` with `code`, not just the first, so a repeated commit
// or fetch within the same run fails too. An empty optional leaves the call to its normal course.
Interceptor Failing(CallKind kind, int code) {
    return [=](const StandIn::Call& call) { return call.kind == kind ? std::optional(code) : std::nullopt; };
}

// Counts only the calls that execute something, from 1. With 3 the counter goes 2, 1, 0 and the
// third statement fails with -304. After that it is negative and never meets zero again, so later
// statements of the run pass, and a number beyond the last statement fails nothing. The counter
// lives in the closure, so each attempt needs a new interceptor.
Interceptor FailingStatement(int number) {
    return [number](const StandIn::Call& call) mutable {
        return call.Executes() && --number == 0 ? std::optional(-304) : std::nullopt;
    };
}

// Answers "Y" or "N" from the catalogue, so a test can see whether a column has become mandatory
// without trying to store a null. The table goes in without its owner, and both names are placed
// in the literals as they stand.
std::string Nulls(Company& company, const std::string& table, const std::string& column) {
    return company.Value("SELECT nulls FROM SYS.SYSCOLUMNS WHERE tname = '" + table + "' AND cname = '" + column + "'");
}

// The order is that of the columns in the table, not that of the key, so expected lists must
// follow the table's layout.
Texts PrimaryKey(Company& company, const std::string& table) {
    return company.Rows("SELECT cname FROM SYS.SYSCOLUMNS WHERE in_primary_key = 'Y' AND tname = '" + table +
                        "' ORDER BY colno");
}

// All steps run in turn on one company, so each finds the file as the one before it left it. The
// prefix "160." and the id make up the version in the log: step 0.1 logs as 160.0.1. The tick
// total is fixed here by number, so a step that gains or loses ticks changes it.
TEST(Release16, EachStepLogsUnderItsOwnVersionAndTheyTick205TimesInAll) {
    Company company = Company::At("0.0");
    unsigned long ticks = 0;
    // The first 47 entries of the step table are taken as this release. The same number stands in
    // three further loops of these tests, and a step added to the release has to raise all four.
    for (const Step& step : std::span(AllSteps()).first(47)) {
        const Outcome outcome = company.Run(step.id);
        ticks += outcome.ticks;
        EXPECT_EQ(outcome.log.front(), "S2S 160." + step.id + ": Starting update process ...");
        EXPECT_EQ(outcome.log.back(), "S2S 160." + step.id + ": Update process completed with status: successful.");
    }
    EXPECT_EQ(ticks, 205U);
}

// Each step gets a connection whose commits all fail. Every one of the 47 must then report
// failure, which also shows that every one commits at least once. Which of them clean up is read
// from the last statement sent, so a step that sent anything after its rollback would drop out of
// the list. 9.1 and 9.5 are not in it although their neighbours are.
TEST(Release16, OnlyTheLastStepsRollBack) {
    Texts rollingBack;
    for (const Step& step : std::span(AllSteps()).first(47)) {
        Scripted scripted;
        scripted.client.intercept = Failing(CallKind::Commit, -304);
        EXPECT_TRUE(scripted.Run(step.id).Failed()) << step.id;
        if (scripted.Sent().back() == "ROLLBACK")
            rollingBack.push_back(step.id);
    }
    EXPECT_THAT(rollingBack, ElementsAre("8.0", "8.1", "8.2", "9.0", "9.2", "9.3", "9.4", "9.6", "9.7"));
}

// The last statements that the steps send to a file without rows, leaving out the checks for the work of an earlier
// attempt and the commits.
TEST(Release16, TheColumnStepsSendTheirStatementsAsTheyStand) {
    const std::pair<const char*, Texts> cases[] = {
        {"0.3",
         {"alter table abmc_customer_refund_header add is_paid_bool bit NOT NULL",
          "alter table abmc_customer_user add ship_to_abm_id varchar(17)"}},
        {"0.5", {"alter table abmc_audit_lineitem add is_groupend_row_bool bit NOT NULL"}},
        {"0.11",
         {"alter table abmc_audit_lineitem\n add is_audit_trail_data_bool bit not null",
          "alter table abmc_audit_lineitem\n add is_closing_date_exception_bool bit not null"}},
        {"0.13", {"alter table abmc_ship_to add name varchar(21)"}},
        {"0.14", {"alter table abmc_audit_header add trans_num integer"}},
        {"0.18",
         {
             "alter table abmc_contacts alter email varchar(1024)",
             "alter table abmc_contacts alter emailCC varchar(1024)",
         }},
        {"0.19", {"drop table I_TIMEACT"}},
        {"0.20",
         {"update abmc_customer_user set root_id = customer_id",
          "alter table abmc_customer_user alter root_id integer not null"}},
        {"1.1",
         {
             "alter table es_paycheck_header add email varchar(1024)",
             "alter table es_paycheck_header add emailDate date",
         }},
        {"1.3", {"alter table es_paycheck_header rename emailDate to email_date"}},
        {"2.0", {"alter table abmc_audit_header alter doc_num varchar(26)"}},
        {"3.1", {"alter table abmc_audit_header\n drop foreign key fk_transaction_id_revision_num_target_id"}},
        {"8.1",
         {"alter table abmc_time_activity add is_imported_not_accepted_bool bit null default 0",
          "alter table abmc_time_activity alter is_imported_not_accepted_bool bit not null default 0"}},
        {"8.2",
         {"alter table es_paycheck_lineitem add oxw_state_type smallint default 0",
          "alter table es_paycheck_lineitem add attributes_id integer"}},
        {"0.15",
         {"alter table abmc_online_banking_record rename abmc_online_banking_txn",
          "alter table abmc_online_banking_txn rename tx_id to txn_id",
          "alter table abmc_online_banking_txn alter txn_id integer not null",
          "alter table abmc_online_banking_txn alter post_date DATE not null",
          "alter table abmc_online_banking_txn alter amount_amt numeric(20,5) not null",
          "alter table abmc_online_banking_txn add account_id integer not null",
          "alter table abmc_online_banking_txn drop primary key",
          "alter table abmc_online_banking_txn add primary key (txn_id)",
          "lock table abmc_online_banking_txn in exclusive mode",
          "create index idx_abmc_online_banking_txn_account_id_post_date\n on abmc_online_banking_txn (account_id, post_date)"}},
        {"1.4",
         {"lock table abmc_online_banking_txn in exclusive mode",
          "create index idx_abmc_online_banking_txn_matched_state_type\n on abmc_online_banking_txn (matched_state_type)"}},
    };
    // Only the tail of what was sent is compared. Statements ahead of it, such as the table that
    // 0.3 creates, may change without failing this test, but an extra statement at the end shifts
    // the tail and does fail it.
    for (const auto& [step, statements] : cases) {
        Scripted scripted;
        EXPECT_TRUE(scripted.Run(step).Succeeded()) << step;
        Texts sent = scripted.Sent();
        // The filter goes by the exact beginning in lower case. A check worded in any other way
        // stays in the list and is compared as if it were one of the statements.
        std::erase_if(sent, [](const std::string& text) {
            return text.starts_with("select count(*)") || text.starts_with("select sysinfo_value") || text == "COMMIT";
        });
        // This has to stop the test, since with fewer statements than expected the subtraction
        // below would reach before the start of the vector.
        ASSERT_GE(sent.size(), statements.size()) << step;
        EXPECT_EQ(Texts(sent.end() - static_cast<std::ptrdiff_t>(statements.size()), sent.end()), statements) << step;
    }
}

// The name keeps the blank that follows it in the creation, so the grants carry two before "to".
TEST(Release16, TheGrantsOnACreatedTableNameItAsTheCreationDoes) {
    Scripted scripted;
    ASSERT_TRUE(scripted.Run("0.4").Succeeded());
    Texts sent = scripted.Sent();
    // The comparison of beginnings heeds case, so only lower-case creations and grants remain. As
    // the whole remaining list is compared in order, the table must be created before it is
    // granted and no third grant may appear.
    std::erase_if(
        sent, [](const std::string& text) { return !text.starts_with("create table") && !text.starts_with("grant"); });
    EXPECT_EQ(sent, Texts({"create table ZVAdminGroup.data_state (state integer not null);",
                           "grant INSERT, SELECT, UPDATE, DELETE on data_state  to ZVUserGroup",
                           "grant ALL on data_state  to ZVAdminGroup"}));
}

// Only the beginning of each text is compared, up to the start of the body, so blanks and line
// breaks in the header count while the body may change. The pairs also record how a routine grows:
// `ClearUser` takes three parameters in 1.7 and a fourth, `maxActiveConCnt`, from 7.0 on, and
// `LedgerfoldValidate` is created in 0.5 and altered in 9.6.
TEST(Release16, EachProcedureIsSentUnderItsHeaderAsItStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "create procedure ZVAdminGroup.LedgerfoldValidate (OUT validationText long varchar) \nBEGIN"},
        {"9.6", "alter procedure ZVAdminGroup.LedgerfoldValidate (OUT validationText long varchar) \nON EXCEPTION"},
        {"9.1", "alter procedure ZVAdminGroup.LoginProc() \nBEGIN"},
        {"9.2", "alter procedure ZVAdminGroup.GetFileMetaData() \nBEGIN"},
        {"1.5", "alter procedure ZVAdminGroup.RemoveOrphanLocks(in msgPre char(5), in logLockData int) \nBEGIN"},
        {"1.7",
         "alter procedure ZVAdminGroup.ClearUser(in msgPre char(5), in thisUser char(128), in logLockData int)\n"},
        {"7.0",
         "alter procedure ZVAdminGroup.ClearUser(in msgPre char(5), in thisUser char(128), in maxActiveConCnt int,"
         " in logLockData int) \nBEGIN"},
        {"9.7", "create procedure ZVAdminGroup.GetValidatedUserCount(OUT userCount integer)\nBEGIN"},
    };
    for (const auto& [step, header] : cases) {
        Scripted scripted;
        ASSERT_TRUE(scripted.Run(step).Succeeded()) << step;
        const Texts sent = scripted.Sent();
        EXPECT_TRUE(std::ranges::any_of(sent, [&](const std::string& text) { return text.starts_with(header); }))
            << step << ": " << header;
    }
}

// Every step runs on its own script for a file owned by "Books" instead of ZVAdminGroup. Creations
// and alterations must carry that owner, grants still go to the two groups by name, and the event
// is altered without an owner.
TEST(Release16, TheOwnerOfTheFileOwnsWhatTheStepsCreateAndReplaceButNotTheEvent) {
    std::map<std::string, int> kinds;
    for (const Step& step : std::span(AllSteps()).first(47)) {
        Scripted scripted("0.0", "Books");
        EXPECT_TRUE(scripted.Run(step.id).Succeeded()) << step.id;
        for (const std::string& text : scripted.Sent()) {
            SCOPED_TRACE(step.id + ": " + text.substr(0, 60));
            for (const char* verb : {"create table ", "create procedure ", "alter procedure "}) {
                if (text.starts_with(verb)) {
                    // The six characters right after the verb are "Books." with its dot. A name
                    // sent without an owner therefore fails here, as does one with another owner.
                    EXPECT_EQ(text.substr(std::strlen(verb), 6), "Books.");
                    ++kinds[verb];
                }
            }
            // Grants of DBA are left out because they go to single users and not to a group, as
            // the test of step 8.0 shows.
            if (text.starts_with("grant ") && !text.starts_with("grant DBA")) {
                EXPECT_THAT(text, testing::AnyOf(EndsWith(" to ZVUserGroup"), EndsWith(" TO ZVUserGroup"),
                                                 EndsWith(" to ZVAdminGroup")));
            }
            if (text.starts_with("alter event ")) {
                EXPECT_THAT(text, testing::StartsWith("alter event HandleDisconnectionEvent\nmodify handler\n"));
            }
            // The dot matters: ZVAdminGroup may still appear as the receiver of a grant, but not
            // as the owner in front of a name.
            EXPECT_EQ(text.find("ZVAdminGroup."), std::string::npos);
        }
    }
    // 0.1 creates four tables, 0.3, 0.4, 0.10 and 0.12 one each; 0.5 and 9.7 create procedures.
    EXPECT_EQ(kinds["create table "], 8);
    EXPECT_EQ(kinds["create procedure "], 2);
    // This counts statements and not routines, so a procedure that several steps replace, such as
    // `ClearUser` in 1.7 and 7.0, is counted each time.
    EXPECT_EQ(kinds["alter procedure "], 30);
}

// The second run follows directly on the same file, so each step meets its own finished work. The
// values checked at the end come from steps that seed or change data, and must be the same as
// after a single pass.
TEST(Release16, EveryStepCanRunAgainAtOnce) {
    Company company = Company::At("0.0");
    for (const Step& step : std::span(AllSteps()).first(47)) {
        company.Run(step.id);
        EXPECT_NO_THROW(company.Run(step.id));
    }
    // Straight after the conversion in 0.1 this column is mandatory, as the test of the older
    // layout expects. At the end of the release it must accept nulls again.
    EXPECT_EQ(Nulls(company, "abmc_customer_refund_lineitem", "vendor_id"), "Y");
    EXPECT_EQ(company.Value("SELECT state FROM data_state"), "1");
    EXPECT_EQ(company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'FileIsSample'"), "0");
}

// Puts both refund tables into the file before 0.1 runs, so that the step finds them there and has
// to convert instead of create. One header and one line belong together through transaction 90 and
// target 900. `customer_id` is mandatory in the header and optional in the line.
Company WithOlderRefundTables() {
    Company company = Company::At("0.0");
    company.Execute(R"(
        CREATE TABLE ZVAdminGroup.abmc_customer_refund_header (
            transaction_id INTEGER PRIMARY KEY, target_id INTEGER, customer_id INTEGER NOT NULL,
            payment_method_id INTEGER NOT NULL, company_id INTEGER)
        go
        CREATE TABLE ZVAdminGroup.abmc_customer_refund_lineitem (
            target_id INTEGER PRIMARY KEY, transaction_id INTEGER, customer_id INTEGER, vendor_id INTEGER,
            payment_method_id INTEGER, is_uses_billed_date_bool BIT, is_refund_bool BIT, company_id INTEGER)
        go
        INSERT INTO abmc_customer_refund_header VALUES (90, 900, 1, 1, NULL)
        go
        INSERT INTO abmc_customer_refund_lineitem VALUES (900, 90, 1, 4, 1, 1, 0, NULL))");
    return company;
}

// The rows must come through with their values while the layout changes around them: the line
// grows from eight columns to ten, and the null at the end of the header becomes 0. `is_paid_bool`
// does not exist in the older line table, yet must read 1 for this row.
TEST(Release16, RefundTablesOfTheOlderLayoutAreConverted) {
    Company company = WithOlderRefundTables();
    company.Run("0.1");
    EXPECT_EQ(company.Value("SELECT * FROM abmc_customer_refund_header"), "90|900|1|1|0");
    EXPECT_EQ(company.Value("SELECT * FROM abmc_customer_refund_lineitem"), "900|90|1|4|1|1|0|NULL|NULL|NULL");
    EXPECT_EQ(company.Value("SELECT is_paid_bool FROM abmc_customer_refund_lineitem"), "1");
    EXPECT_EQ(Nulls(company, "abmc_customer_refund_header", "customer_id"), "Y");
    EXPECT_EQ(Nulls(company, "abmc_customer_refund_lineitem", "vendor_id"), "N");
}

// The older line table allows the null, so the update passes and only the step objects to it. The
// message gives the number of the step within 0.1 that met the null.
TEST(Release16, ANullInAColumnThatBecomesMandatoryIsNamedInTheLog) {
    Company company = WithOlderRefundTables();
    company.Execute("UPDATE abmc_customer_refund_lineitem SET customer_id = NULL");
    const Outcome outcome = company.Try("0.1");
    EXPECT_TRUE(outcome.status.Failed());
    EXPECT_THAT(outcome.log, Contains("S2S 160.0.1: null values discovered in 8 step"));
}

// One header, transaction 7 revision 1, with two lines. Under the key that 0.3 introduces they are
// (7, 1, 0) and (7, 1, 1), and so distinct. With "0" as `secondLineNumber` both become (7, 1, 0)
// and collide.
Company WithAuditLines(const char* secondLineNumber = "1") {
    Company company = Company::Before("0.3");
    const ColumnValues revision{{"transaction_id", "7"}, {"revision_num", "1"}};
    const auto of = [&](ColumnValues values) {
        values.insert(revision.begin(), revision.end());
        return values;
    };
    Insert(company, "abmc_audit_header", of({{"target_id", "70"}}));
    InsertDistinct(company, "abmc_audit_lineitem", of({{"target_id", "70"}, {"target_line_num", "0"}}));
    Insert(company, "abmc_audit_lineitem", of({{"target_id", "71"}, {"target_line_num", secondLineNumber}}));
    // Committed here because the tests roll back after an interrupted step, which would otherwise
    // take these rows away as well.
    company.Execute("COMMIT");
    return company;
}

// Reads the columns in the order of their names and the rows by `target_id`, so that a rebuild may
// move columns or rows without being taken for a loss. The list comes from the catalogue on every
// call, so a column that disappears changes the result.
Texts AuditLines(Company& company) {
    const std::string columns =
        company.Value("SELECT LIST(cname, ',' ORDER BY cname) FROM SYS.SYSCOLUMNS WHERE tname = 'abmc_audit_lineitem'");
    return company.Rows("SELECT " + columns + " FROM abmc_audit_lineitem ORDER BY target_id");
}

// Fails statement 1, then 2, and so on, each on a new copy of the same file, and repeats the step
// after every failure. The number of statements comes from an undisturbed run on a copy, so the
// loop follows the step when it gains or loses statements.
TEST(Release16, TheAuditRebuildKeepsEveryLineWhereverItIsInterrupted) {
    Company original = WithAuditLines();
    const Texts lines = AuditLines(original);
    ASSERT_EQ(lines.size(), 2U);
    const int statements = static_cast<int>(original.Copy().Run("0.3").statements.size());

    // The last round fails nothing, and so repeats a finished rebuild.
    for (int failing = 1; failing <= statements + 1; ++failing) {
        // The second attempt may begin at the step itself or at an earlier one, so 0.1 and 0.2
        // must also cope with a half-finished rebuild.
        for (const Texts& secondAttempt : {Texts{"0.3"}, Texts{"0.1", "0.2", "0.3"}}) {
            SCOPED_TRACE("statement " + std::to_string(failing) + ", again from " + secondAttempt.front());
            Company company = original.Copy();
            EXPECT_EQ(company.Try("0.3", FailingStatement(failing)).status.Failed(), failing <= statements);
            company.Execute("ROLLBACK");
            for (const std::string& step : secondAttempt)
                EXPECT_EQ(company.Run(step).ticks, FindStep(step).entry.weight);

            EXPECT_EQ(AuditLines(company), lines);
            EXPECT_THAT(PrimaryKey(company, "abmc_audit_lineitem"),
                        ElementsAre("transaction_id", "revision_num", "target_line_num"));
            // While the rebuild is under way the lines are held under this name. A finished
            // attempt must leave no such table behind, whereas a collision keeps it, as the next
            // test shows.
            EXPECT_EQ(company.Code("SELECT 1 FROM old_abmc_audit_lineitem"), -141);
            // Emptying a table that a foreign key refers to passes at first and is refused only at
            // the commit. A refused commit thus proves that the rebuild put the key back, and the
            // rollback restores the rows for the next table.
            for (const char* table : {"abmc_audit_header", "abmc_audit_lineitem"}) {
                company.Execute(std::string("DELETE FROM ") + table);
                EXPECT_LT(company.Code("COMMIT"), 0) << "no key refers to " << table;
                company.Execute("ROLLBACK");
            }
        }
    }
}

// Both lines have the key (7, 1, 0), so the rebuild cannot be completed. The second attempt starts
// from what the first left and must end in the same way, with both rows still in the old table.
TEST(Release16, AuditLinesThatCollideUnderTheNewKeyFailEveryAttemptAndAreKept) {
    Company company = WithAuditLines("0");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(company.Try("0.3").statements.back().code, -193);
        EXPECT_EQ(company.Value("SELECT COUNT(*) FROM old_abmc_audit_lineitem"), "2");
    }
}

TEST(Release16, RowsGetTheNewMandatoryFlagsWhereverTheStepIsInterrupted) {
    Company audited = WithAuditLines();
    // Runs while revision 1 is the only header, so revision 2, inserted below, gets its own flags
    // from the second update. The two revisions end with opposite flags.
    audited.Execute(R"(
        UPDATE abmc_audit_header SET is_audit_trail_data_bool = 1, is_closing_date_exception_bool = 0)");
    const ColumnValues later{{"transaction_id", "7"}, {"revision_num", "2"}, {"target_id", "72"}};
    Insert(audited, "abmc_audit_header", later);
    Insert(audited, "abmc_audit_lineitem", later);
    audited.Execute(R"(
        UPDATE abmc_audit_header SET is_audit_trail_data_bool = 0, is_closing_date_exception_bool = 1
         WHERE revision_num = 2)");
    Company refunded = WithOlderRefundTables();
    refunded.Run("0.1");

    const struct {
        Company& original;
        const char *step, *table, *flag, *values;
    } cases[] = {
        {refunded, "0.3", "abmc_customer_refund_header", "is_paid_bool", "0"},
        {audited, "0.5", "abmc_audit_lineitem", "is_groupend_row_bool", "0,0,0"},
        {audited, "0.11", "abmc_audit_lineitem", "is_audit_trail_data_bool", "1,1,0"},
        {audited, "0.11", "abmc_audit_lineitem", "is_closing_date_exception_bool", "0,0,1"},
    };
    for (const auto& [original, step, table, flag, values] : cases) {
        const int statements = static_cast<int>(original.Copy().Run(step).statements.size());
        for (int failing = 1; failing <= statements + 1; ++failing) {
            // The brackets make the right side a string first. Without them two character pointers
            // would be added, which does not compile.
            SCOPED_TRACE(flag + (", statement " + std::to_string(failing)));
            Company company = original.Copy();
            EXPECT_EQ(company.Try(step, FailingStatement(failing)).status.Failed(), failing <= statements);
            company.Execute("ROLLBACK");
            EXPECT_EQ(company.Run(step).ticks, FindStep(step).entry.weight);
            EXPECT_EQ(company.Value(std::string("SELECT LIST(") + flag + ", ',' ORDER BY target_id) FROM " + table),
                      values);
            EXPECT_EQ(Nulls(company, table, flag), "N");
        }
    }
}

// The new `account_id` is mandatory and the existing record has no value for it. The rename comes
// earlier in the step and stays in force, so the record is looked for under the new table name and
// must be unchanged there.
TEST(Release16, OnlineBankingRecordsOfNoKnownAccountFailTheStepAndAreKept) {
    Company company = Company::Before("0.15");
    InsertDistinct(company, "abmc_online_banking_record");
    const std::string record = company.Value("SELECT * FROM abmc_online_banking_record");
    const Outcome outcome = company.Try("0.15");
    EXPECT_TRUE(outcome.status.Failed());
    EXPECT_EQ(outcome.statements.back().code, -116);
    EXPECT_EQ(company.Value("SELECT * FROM abmc_online_banking_txn"), record);
}

// The bound is written out and not taken from a run, so each of the first ten statements must be
// one whose failure ends the step. Nothing is rolled back here before the second attempt, which
// has to go on from the file as it is.
TEST(Release16, OnlineBankingRecordsGetTheirKeyAlsoAfterAnInterruption) {
    for (int failing = 1; failing <= 10; ++failing) {
        Company company = Company::Before("0.15");
        EXPECT_TRUE(company.Try("0.15", FailingStatement(failing)).status.Failed()) << failing;
        company.Run("0.15");
        EXPECT_THAT(PrimaryKey(company, "abmc_online_banking_txn"), ElementsAre("txn_id")) << failing;
    }
}

// `At` gives a file on which the named step has already run, so one flag is there and the
// insertion makes a second. The repeated step still completes its first part, then ends with
// errors and without a line for any further part.
TEST(Release16, TwoSampleFlagsFailTheStepThatSeedsIt) {
    Company company = Company::At("0.16");
    company.Execute("INSERT INTO cf_sysinfo VALUES ('FileIsSample', '1')");
    EXPECT_THAT(company.Try("0.16").log,
                ElementsAre(testing::_, "S2S 160.0.16: step 1   completed", testing::EndsWith("errors occurred.")));
}

TEST(Release16, EveryCustomerBecomesItsOwnRoot) {
    Company company = Company::At("0.20");
    EXPECT_THAT(company.Rows("SELECT customer_id, root_id FROM abmc_customer_user ORDER BY 1"),
                ElementsAre("1|1", "2|2", "3|3", "10|10"));
    EXPECT_EQ(Nulls(company, "abmc_customer_user", "root_id"), "N");
}

TEST(Release16, ALiabilityPaymentTakesItsPayeeFromItsOwnSourceLine) {
    Company company = Company::Before("3.0");
    Insert(company, "abmc_other_user", {{"other_id", "40"}});
    Insert(company, "es_liability_payment_header", {{"transaction_id", "90"}});
    Insert(company, "es_liability_payment_header", {{"transaction_id", "91"}});
    for (const auto& [line, payment, isSource] : {std::tuple("900", "90", "1"), {"901", "90", "0"}, {"911", "91", "0"}})
        Insert(company, "es_liability_payment_lineitem",
               {{"target_id", line},
                {"transaction_id", payment},
                {"is_source_bool", isSource},
                {"transaction_name_type", line},
                {"other_id", "40"}});
    company.Run("3.0");
    EXPECT_THAT(company.Rows("SELECT transaction_id, transaction_name_type, other_id"
                             "  FROM es_liability_payment_header ORDER BY 1"),
                ElementsAre("25|101|NULL", "90|900|40", "91|NULL|NULL"));
}

// The failing call lies between the other two: the deletion has been made, the indexes on
// transactions are not attempted. The step sends no statement at all in this case, neither a
// commit nor a rollback.
TEST(Release16, TheHostRebuildsTheIndexesAndItsFirstFailureEndsTheStep) {
    Scripted scripted;
    scripted.host.failing = {"CreateCoreIndexesEdlist"};
    EXPECT_TRUE(scripted.Run("1.0").Failed());
    EXPECT_TRUE(scripted.Called("DeleteAllUsrIndexes"));
    EXPECT_FALSE(scripted.Called("CreateCoreIndexesTransaction"));
    EXPECT_THAT(scripted.Sent(), IsEmpty());
}

// The three columns part the cases. `db_seen_tms` holds a null, so its change is refused with -195
// and the step goes on. `db_a b_tms` has a value and becomes mandatory. `due_tms` has a value too,
// but lacks the `db_` in front and is left alone. The blank and the semicolon in the names require
// the step to quote them.
TEST(Release16, RowTimestampsBecomeMandatoryUnlessTheyHoldNulls) {
    Company company = Company::Before("1.2");
    company.Execute(R"(
        CREATE TABLE ZVAdminGroup."x; drop table locks" (db_seen_tms TIMESTAMP, "db_a b_tms" TIMESTAMP, due_tms TIMESTAMP)
        go
        INSERT INTO "x; drop table locks" VALUES (NULL, '2005-01-01', '2005-01-01'))");
    EXPECT_THAT(company.Run("1.2").Errors(), ElementsAre(testing::StartsWith("1.2 answered -195")));
    EXPECT_THAT(company.Rows("SELECT nulls FROM SYS.SYSCOLUMNS WHERE tname = 'x; drop table locks' ORDER BY colno"),
                ElementsAre("Y", "N", "Y"));
}

// The same company runs the step again without interference, so a cursor or a half-done change
// left by the failure would show in the second result.
TEST(Release16, ACursorThatFailsFailsItsStepAndLeavesNothingOpen) {
    for (const char* step : {"1.2", "8.0"}) {
        for (const CallKind kind : {CallKind::Prepare, CallKind::Open, CallKind::Fetch}) {
            Company company = Company::Before(step);
            EXPECT_TRUE(company.Try(step, Failing(kind, -304)).status.Failed()) << step;
            EXPECT_TRUE(company.Try(step).status.Succeeded()) << step;
        }
    }
}

// The comma makes quoting necessary: unquoted, the name would read as two receivers, one of them
// `outsider`. That user exists but is not in the group, so a wrongly split grant would show in the
// list.
TEST(Release16, EveryMemberOfTheUserGroupIsGrantedDba) {
    Company company = Company::Before("8.0");
    company.Execute(R"(
        GRANT CONNECT TO "Pat, outsider"
        go
        GRANT CONNECT TO outsider
        go
        GRANT MEMBERSHIP IN GROUP ZVUserGroup TO "Pat, outsider")");
    company.Run("8.0");
    EXPECT_THAT(company.Rows("SELECT user_name FROM SYS.SYSUSERPERM WHERE dbaauth = 'Y' AND user_group = 'N'"),
                testing::UnorderedElementsAre("DBA", "Admin", "Bookkeeper", "Pat, outsider"));
}

// The index sits on the refund lines but is named after received payments. Only one such index is
// made here, so one part of the step completes and the next is skipped. Dropping serves as the
// test of existence: the old name must be gone and the new one must be there to drop.
TEST(Release16, TheMisnamedIndexesOfTheRefundLinesAreReplaced) {
    Company company = Company::Before("9.5");
    company.Execute(
        "CREATE INDEX idx_abmc_received_payment_lineitem_doc_num ON abmc_customer_refund_lineitem (doc_num)");
    const Outcome outcome = company.Run("9.5");
    EXPECT_THAT(outcome.log, Contains("S2S 160.9.5: step 22   completed"));
    EXPECT_THAT(outcome.log, Contains("S2S 160.9.5: step 23   skipped"));
    EXPECT_EQ(company.Code("DROP INDEX abmc_customer_refund_lineitem.idx_abmc_received_payment_lineitem_doc_num"),
              -183);
    EXPECT_EQ(company.Code("DROP INDEX abmc_customer_refund_lineitem.idx_abmc_customer_refund_lineitem_doc_num"), 0);
}

} // namespace
} // namespace Testing
