// The server commits each definition as it runs it, so a crash can stop a step between a creation or addition and
// what follows it. The next attempt repeats the step, which must then still do what was cut off.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::IsEmpty;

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
    EXPECT_THAT(again.Errors(), ::testing::Each(::testing::Not(::testing::HasSubstr("answered -121")))) << step;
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

} // namespace
} // namespace Testing
