// The server commits each definition as it runs it, so a crash can stop a step between a creation or addition and
// what follows it. The next attempt repeats the step, which must then still do what was cut off, and nothing more: no
// right that an upgrade would not give, and no failure where an upgrade would go on.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The connection is lost at the statement that begins with `text`: it and everything after it fail.
Interceptor CrashAt(std::string text) {
    auto crashed = std::make_shared<bool>(false);
    return [text, crashed](const StandIn::Call& call) -> std::optional<int> {
        *crashed = *crashed || call.text.starts_with(text);
        return *crashed ? std::optional(-308) : std::nullopt;
    };
}

// Upgrades the company at the version before `step`, crashing at `text`, and then again.
Company UpgradedAfterCrash(const std::string& step, const std::string& text) {
    Company company = Company::Before(step);
    const Outcome crashed = company.Upgrade(CrashAt(text));
    EXPECT_TRUE(crashed.status.Failed()) << step;
    EXPECT_EQ(crashed.statements.back().step, step);
    EXPECT_TRUE(crashed.statements.back().text.starts_with(text)) << crashed.statements.back().text;

    const Outcome again = company.Upgrade();
    EXPECT_TRUE(again.status.Succeeded()) << step << ": " << again.status.GetText();
    EXPECT_THAT(again.Errors(), Each(Not(HasSubstr("answered -121")))) << step;
    return company;
}

// A clerk who joins later is no administrator, and has only the rights of the product's users.
StandIn::Sql::Connection Clerk(Company& company) {
    company.Execute("SET OPTION PUBLIC.login_procedure = ''");
    company.Execute("GRANT CONNECT TO clerk IDENTIFIED BY secret; GRANT MEMBERSHIP IN GROUP ZVUserGroup TO clerk");
    return company.Database().LogIn("clerk", "secret");
}

TEST(InterruptedStep, WhatWasCreatedBeforeACrashGetsItsGrants) {
    struct Case {
        const char* step;
        const char* crash; // the first statement that the crash keeps from the server
        const char* use;   // what the clerk can do only by a grant
    };
    const Case cases[] = {
        // The legacy frame's creation and the SQL helper's.
        {"10.0", "grant INSERT, SELECT, UPDATE, DELETE on abmc_user_edlist_pref",
         "SELECT COUNT(*) FROM ZVAdminGroup.abmc_user_edlist_pref"},
        {"39.8", "grant INSERT, SELECT, UPDATE, DELETE on patch_sql_audit_log",
         "INSERT INTO ZVAdminGroup.patch_sql_audit_log (sync_user) VALUES ('clerk')"},
        // A procedure that a step creates itself, and one created through the helper.
        {"9.7", "grant EXECUTE on GetValidatedUserCount",
         "BEGIN DECLARE n INTEGER; CALL ZVAdminGroup.GetValidatedUserCount(n); END"},
        {"26.11", "grant EXECUTE on CreateStatistics", "CALL ZVAdminGroup.CreateStatistics()"},
    };
    for (const Case& c : cases) {
        Company company = UpgradedAfterCrash(c.step, c.crash);
        StandIn::Sql::Connection clerk = Clerk(company);
        const StandIn::Sql::Result result = clerk.Execute(c.use);
        EXPECT_EQ(result.code, 0) << c.step << ": " << result.message;
    }
}

// The routines that were there before the steps that replace them keep the rights they had.
TEST(InterruptedStep, AnUninterruptedUpgradeGivesTheClerkOnlyTheRightsThatTheStepsGive) {
    Company company = Company::At("0.0");
    const Outcome upgrade = company.Upgrade();
    ASSERT_TRUE(upgrade.status.Succeeded()) << upgrade.status.GetText();
    StandIn::Sql::Connection clerk = Clerk(company);
    const std::pair<const char*, int> cases[] = {
        {"CALL ZVAdminGroup.GetFileMetaData()", -121},
        {"CALL ZVAdminGroup.RemoveOrphanLocks('clerk', 0)", -121},
        {"CALL ZVAdminGroup.CreateStatistics()", 0},
    };
    for (const auto& [call, code] : cases) {
        const StandIn::Sql::Result result = clerk.Execute(call);
        EXPECT_EQ(result.code, code) << call << ": " << result.message;
    }
}

TEST(InterruptedStep, AColumnAddedBeforeACrashIsTightenedAndKeyed) {
    {
        Company company = UpgradedAfterCrash(
            "10.13", "alter table es_liability_payment_header alter is_efe_payment_bool bit not null default 0");
        EXPECT_EQ(company.Value("SELECT nulls || ' ' || default_value FROM SYS.SYSCOLUMNS "
                                "WHERE tname = 'es_liability_payment_header' AND cname = 'is_efe_payment_bool'"),
                  "N 0");
    }
    {
        Company company = UpgradedAfterCrash("10.20", "alter table abmc_invoice_lineitem add foreign key fkey_site_id");
        EXPECT_EQ(company.Value("SELECT COUNT(*) FROM SYS.SYSFOREIGNKEYS WHERE foreign_tname = 'abmc_invoice_lineitem' "
                                "AND role = 'fkey_site_id' AND primary_tname = 'abmc_site'"),
                  "1");
    }
}

// A file may have the column already, with values that refuse the key or the NOT NULL that a repeated step would give
// it. The step then leaves that out, tells the host and the log, and goes on as it would without the repair.
TEST(InterruptedStep, ARepairThatTheRowsRefuseIsLeftOutAndTheUpgradeGoesOn) {
    struct Case {
        const char* step;
        const char* table;
        const char* column;   // which the file has already
        const char* addition; // its definition, as the step adds it
        const char* value;    // that refuses the repair: a site or unit that is not there, or NULL
        const char* rows;     // the column whose least value picks the one row that holds it; empty: every row
        const char* refused;  // what the log line and the report say; none where no row refuses the repair
    };
    const Case cases[] = {
        // Keys.
        {"10.20", "abmc_bill_lineitem", "site_id", "integer NULL", "999", "target_id", "1 row refuses fkey_site_id"},
        {"10.21", "abmc_invoice_lineitem", "unit_id", "integer NULL", "999", "", "13 rows refuse fkey_unit_id"},
        {"10.20", "abmc_invoice_lineitem", "site_id", "integer NULL", "NULL", "", nullptr},
        // Tightenings, each of its own shape.
        {"10.6", "abmc_customer_user", "country_num", "smallint NULL DEFAULT 0", "NULL", "customer_id",
         "1 row refuses NOT NULL on abmc_customer_user.country_num"},
        {"10.13", "es_liability_payment_header", "is_efe_payment_bool", "bit NULL default 0", "NULL", "",
         "1 row refuses NOT NULL on es_liability_payment_header.is_efe_payment_bool"},
        {"10.14", "abmc_invoice_header", "last_auditable_action", "smallint null default 0", "NULL", "transaction_id",
         "1 row refuses NOT NULL on abmc_invoice_header.last_auditable_action"},
        {"17.3", "abmc_account_user", "save_all_matched_bool", "bit NULL DEFAULT 0", "NULL", "account_id",
         "1 row refuses NOT NULL on abmc_account_user.save_all_matched_bool"},
    };
    for (const Case& c : cases) {
        const std::string table = c.table;
        const std::string column = c.column;
        const bool key = column.ends_with("_id");
        SCOPED_TRACE(std::string(c.step) + " " + table + "." + column);
        Company company = Company::Before(c.step);
        const std::string rows =
            *c.rows == '\0' ? ""
                            : " WHERE " + std::string(c.rows) + " = (SELECT MIN(" + c.rows + ") FROM " + table + ")";
        company.Execute("ALTER TABLE " + table + " ADD " + column + " " + c.addition + "\ngo\nUPDATE " + table +
                        " SET " + column + " = " + c.value + rows);
        // The primary key and the column tell every row.
        std::string select;
        for (const std::string& part : company.Rows("SELECT cname FROM SYS.SYSCOLUMNS WHERE tname = '" + table +
                                                    "' AND in_primary_key = 'Y' ORDER BY colno"))
            select += part + ", ";
        select = "SELECT " + select + column + " FROM " + table + " ORDER BY 1, 2";
        const Texts before = company.Rows(select);
        const std::string left = key ? "SELECT COUNT(*) FROM SYS.SYSFOREIGNKEYS WHERE foreign_tname = '" + table +
                                           "' AND role = 'fkey_" + column + "'"
                                     : "SELECT COUNT(*) FROM SYS.SYSCOLUMNS WHERE tname = '" + table +
                                           "' AND cname = '" + column + "' AND nulls = 'N'";

        Company once = company.Copy();
        Outcome step = once.Try(c.step);
        EXPECT_TRUE(step.status.Succeeded()) << Describe(step);
        EXPECT_THAT(step.Errors(), Each(HasSubstr("answered -110"))); // the column is there
        std::erase_if(step.reports, [](const StandIn::ErrorReport& report) { return report.code == -110; });
        if (c.refused == nullptr) {
            EXPECT_EQ(once.Value(left), "1");
            EXPECT_THAT(step.reports, IsEmpty());
            continue;
        }
        // The server refuses nothing: the repair is not sent.
        EXPECT_EQ(once.Value(left), "0");
        const std::string refused = std::string(c.refused) + (key ? " on " + table : "");
        EXPECT_THAT(step.log, Contains(HasSubstr("skipped -- " + refused + ", which is left out")));
        ASSERT_EQ(step.reports.size(), 1U);
        EXPECT_EQ(step.reports[0].code, key ? -194 : -195);
        EXPECT_THAT(step.reports[0].message, HasSubstr(refused));
        EXPECT_EQ(once.Rows(select), before);

        const Outcome upgrade = company.Upgrade();
        EXPECT_TRUE(upgrade.status.Succeeded()) << Describe(upgrade);
        EXPECT_EQ(company.Rows(select), before);
        EXPECT_EQ(company.Value(left), "0");
    }
}

} // namespace
} // namespace Testing
