// Steps 44.1 and 55.1, which rebuild tables to give them the template file's column order.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const Texts kTables441 = {"es_form", "es_pay_history", "es_pay_schedule", "es_payment_template"};
// Listed in the order in which step 55.1 reports them: the first test builds its expected messages
// from this list and compares them in sequence.
const Texts kTables551 = {"es_paycheck_lineitem", "es_paycheck_header", "es_liability_adjust_lineitem",
                          "abmc_time_activity", "abmc_domain_state"};

// By default the columns come in their order in the table. Contents passes cname instead, which
// gives a list that moving a column leaves unchanged.
std::string ColumnList(Company& company, const std::string& table, const std::string& order = "colno") {
    return company.Value("SELECT LIST(cname, ',' ORDER BY " + order + ") FROM SYS.SYSCOLUMNS WHERE tname = '" + table +
                         "'");
}

// Every one of the nine tables has this column, and none has it last.
void MoveCreationTimeToTheEnd(Company& company, const std::string& table) {
    // ADD puts a new column last, so copying the values into it, dropping the old column and
    // renaming the new one moves db_created_tms to the end without losing a value. The rename has
    // to follow the drop, as two columns cannot share a name.
    company.Execute("ALTER TABLE " + table + " ADD moved TIMESTAMP; UPDATE " + table + " SET moved = db_created_tms; " +
                    "ALTER TABLE " + table + " DROP db_created_tms; " + "ALTER TABLE " + table +
                    " RENAME moved TO db_created_tms;");
}

// The sample company before the step, with rows in all of the step's tables and none of them in order.
Company Disordered(const std::string& step) {
    Company company = Company::Before(step);
    if (step == "44.1") {
        // The template comes first because the form inserted next refers to it by form_template_id
        // 3.
        Insert(company, "es_form_template", {{"form_template_id", "3"}});
        // Later tests read these numbers back: the form after 70 must become 71, and pay history
        // 80 must outlast a failed rebuild.
        InsertDistinct(company, "es_form", {{"form_id", "70"}, {"form_template_id", "3"}});
        InsertDistinct(company, "es_pay_history", {{"pay_history_id", "80"}});
        InsertDistinct(company, "es_pay_schedule");
        InsertDistinct(company, "es_payment_template");
    } else {
        InsertDistinct(company, "abmc_domain_state");
    }
    // Done after the inserts, so that the new rows have their times carried over as well.
    for (const std::string& table : step == "44.1" ? kTables441 : kTables551)
        MoveCreationTimeToTheEnd(company, table);
    return company;
}

// What no rebuild may change: the tables' rows, and every table, key, index, right and setting of the file.
Texts Contents(Company& company, const Texts& tables) {
    // The queries give tables by name and not by table_id, because a rebuilt table is a new one to
    // the catalog and would differ without any loss.
    Texts queries = {
        "SELECT table_name, remarks FROM SYS.SYSTABLE",
        "SELECT foreign_tname, role, primary_tname, columns FROM SYS.SYSFOREIGNKEYS",
        // A primary key is named after the copy.
        "SELECT tname, IF indextype <> 'Primary Key' THEN iname ENDIF, indextype, colnames FROM SYS.SYSINDEXES",
        "SELECT t.table_name, selectauth, insertauth, deleteauth, updateauth FROM SYS.SYSTABLEPERM p "
        "JOIN SYS.SYSTABLE t ON t.table_id = p.stable_id WHERE p.grantee = USER_ID('ZVUserGroup')",
        "SELECT * FROM cf_sysinfo",
    };
    // Columns are selected in the order of their names. In table order, the rows of a rebuilt
    // table would read differently even with the same values.
    for (const std::string& table : tables)
        queries.push_back("SELECT " + ColumnList(company, table, "cname") + " FROM " + table);
    Texts contents;
    for (const std::string& query : queries)
        std::ranges::copy(company.Rows(query), std::back_inserter(contents));
    // The set_symmetric_difference in Changes needs both sides sorted, and the queries have no
    // ORDER BY. Equal rows are all kept, so losing one of two still shows.
    std::ranges::sort(contents);
    return contents;
}

// Only the differences, since the whole is too long to read.
Texts Changes(const Texts& before, const Texts& after) {
    Texts changes;
    std::ranges::set_symmetric_difference(before, after, std::back_inserter(changes));
    return changes;
}

TEST(ReorderColumns, RebuildsKeepEveryValueKeyIndexAndGrantAndHappenOnce) {
    const Texts done441 = {"Done Reordering es_forms", "DONE REORDERING es_pay_history",
                           "DONE REORDERING es_pay_schedule", "DONE REORDERING es_payment_template"};
    Texts done551;
    for (const std::string& table : kTables551)
        done551.push_back("DONE REORDERING " + table);

    // The first element fixes the tuple type, and the braces of the second are converted to it.
    for (const auto& [step, tables, done] : {std::tuple("44.1", kTables441, done441), {"55.1", kTables551, done551}}) {
        SCOPED_TRACE(step);
        Company company = Disordered(step);
        const Texts before = Contents(company, tables);

        EXPECT_THAT(company.Run(step).Errors(), IsEmpty());

        EXPECT_EQ(TakeMessages(company), done);
        EXPECT_THAT(Changes(before, Contents(company, tables)), IsEmpty());
        // The repeated run starts from a copy of the rebuilt company. It must return exactly two
        // codes, both 0, and print nothing, which shows that no table was rebuilt again.
        Company again = company.Copy();
        EXPECT_THAT(again.Run(step).Codes(), ElementsAre(0, 0));
        EXPECT_THAT(TakeMessages(again), IsEmpty());
    }
}

TEST(ReorderColumns, ARebuiltTableHasTheTemplatesOrderAndNumbersOn) {
    Company company = Disordered("44.1");
    company.Run("44.1");

    // Disordered had put db_created_tms last; the rebuild brings it back in front of company_id.
    EXPECT_EQ(ColumnList(company, "es_form"),
              "form_id,form_template_id,bitfields,efp_server_id,period_begin_date,period_end_date,period_due_date,"
              "submit_method,description,tax_file_name,pdf_file_name,form_abm_id,efp_filing_status,confirmation_code,"
              "other,db_modified_tms,db_created_tms,company_id");
    // No form_id is given, so the table numbers the row itself. Getting 71 shows that counting
    // goes on after the copied 70.
    Insert(company, "es_form", {{"form_template_id", "3"}});
    EXPECT_THAT(company.Rows("SELECT form_id FROM es_form ORDER BY form_id"), ElementsAre("70", "71"));
}

TEST(ReorderColumns, LeavesTheTemplateFileAlone) {
    for (const char* step : {"44.1", "55.1"}) {
        Company company = Disordered(step);
        company.Execute(R"(
            DROP TABLE abmc_account_user;
            CREATE TABLE ZVAdminGroup.abmc_account_user (account_id INTEGER);)");
        company.Run(step);
        EXPECT_THAT(TakeMessages(company), ElementsAre("We are in template file, no need to check column order"));
    }
}

TEST(ReorderColumns, LeavesATableWithAnUnlistedColumnAlone) {
    struct Case {
        std::string step, table, change;
    };
    const Case cases[] = {
        {"44.1", "es_pay_schedule", "ADD extra INTEGER DEFAULT 5"},
        {"55.1", "abmc_time_activity", "ADD extra INTEGER DEFAULT 5"},
        // As many columns as are listed.
        {"55.1", "abmc_time_activity", "ADD extra INTEGER DEFAULT 5, DROP billing_status"},
    };
    for (const auto& [step, table, change] : cases) {
        SCOPED_TRACE(table + " " + change);
        Company company = Disordered(step);
        company.Execute("ALTER TABLE " + table + " " + change);
        // Read after the change and before the step, so that it includes the unlisted column.
        const std::string columns = ColumnList(company, table);

        EXPECT_THAT(company.Run(step).Errors(), IsEmpty());

        EXPECT_EQ(ColumnList(company, table), columns);
        // The default of 5 was filled into the existing rows by ADD. A rebuild from the listed
        // columns alone would have lost it.
        EXPECT_EQ(company.Value("SELECT extra FROM " + table), "5");
    }
}

TEST(ReorderColumns, AnErrorThatIsElsewhereSkippedFailsTheStep) {
    Company company = Disordered("44.1");
    // Unlike an unlisted column, a missing one does not keep the step from trying: the rebuild
    // starts and fails with SQLCODE -143, column not found.
    company.Execute("ALTER TABLE es_pay_history DROP status");

    EXPECT_FALSE(company.Try("44.1").status.Succeeded());

    EXPECT_THAT(TakeMessages(company), Contains(StartsWith("Column Reordering: exception (SQLCODE=-143, ")));
    EXPECT_EQ(company.Value("SELECT pay_history_id FROM es_pay_history"), "80");
}

TEST(ReorderColumns, ASecondAttemptFinishesARebuildThatStoppedBeforeItsKeys) {
    Company company = Disordered("55.1");
    const Texts before = Contents(company, kTables551);
    // While abmc_class goes by another name, the step cannot finish. The snapshot above is taken
    // first because it contains the table names.
    company.Execute("ALTER TABLE abmc_class RENAME abmc_class_away");
    ASSERT_FALSE(company.Try("55.1").status.Succeeded());

    Company second = company.Copy();
    // The name has to be back before the second attempt, both for the step to succeed and for the
    // table names to match the snapshot.
    second.Execute("ALTER TABLE abmc_class_away RENAME abmc_class");
    second.Run("55.1");

    EXPECT_THAT(Changes(before, Contents(second, kTables551)), IsEmpty());
}

TEST(ReorderColumns, ALeftoverCopyNeitherBlocksTheStepNorCostsARow) {
    Company rebuilt = Disordered("44.1");
    rebuilt.Run("44.1");
    const Texts expected = Contents(rebuilt, kTables441);
    // Takes a finished rebuild back to the moment when the rows are in the copy alone: es_form is
    // gone, and the copy does not have the foreign key yet.
    const std::string renamed = "ALTER TABLE es_form DROP FOREIGN KEY fkey_form_template_id; "
                                "ALTER TABLE es_form RENAME _es_form_tmp;";

    const auto check = [&](const char* stopped, Company company, const std::string& leftover) {
        company.Execute(leftover);
        EXPECT_THAT(company.Run("44.1").Errors(), IsEmpty()) << stopped;
        EXPECT_THAT(Changes(expected, Contents(company, kTables441)), IsEmpty()) << stopped;
    };
    // Here the original still has its rows and the copy is worthless, so the step must discard the
    // copy. In the two cases below the copy has the rows, and the step must keep them.
    check("while copying", Disordered("44.1"), "CREATE TABLE ZVAdminGroup._es_payment_template_tmp (stale INTEGER)");
    check("after the drop", rebuilt.Copy(), renamed);
    check("after the drop, and step 23.2 has made the table anew", rebuilt.Copy(),
          renamed + "CREATE TABLE ZVAdminGroup.es_form (form_id INTEGER);");
}

} // namespace
} // namespace Testing
