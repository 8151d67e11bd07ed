// What release 21.0 gives ODBC report users: their groups, their login and the transaction links.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Besides refused logins, the link and type name routines fail with this code when they are given
// a type that they do not take.
constexpr int kRefused = -99003;

// The user name is put in double quotes, so it may contain blanks, apostrophes and semicolons, but
// no double quote. The group name goes in as it is.
void AddUser(Company& company, const std::string& name, const std::string& group) {
    company.Execute("GRANT CONNECT TO \"" + name + "\" IDENTIFIED BY secret; GRANT MEMBERSHIP IN GROUP " + group +
                    " TO \"" + name + "\";");
}

// The options that the login procedure leaves the user's connection with, or the code that refuses it.
std::string LogIn(Company& company, const std::string& user, const std::string& snapshotIsolation) {
    // Set before the login, because the login procedure decides by it whether a report user may
    // connect. The property stays set after the call.
    company.Database().SetDatabaseProperty("SnapshotIsolationState", snapshotIsolation);
    try {
        return RowsOf(company.Database()
                          .LogIn(user, "secret")
                          .Execute("SELECT connection_property('remote_idle_timeout'), "
                                   "connection_property('isolation_level')"))
            .at(0);
    } catch (const StandIn::Sql::Error& error) {
        // A refusal becomes text like the options do, so one comparison of strings covers both
        // outcomes.
        return std::to_string(error.Number());
    }
}

// The idle timeout and the isolation level, in the order of the query in LogIn and with the bar
// that RowsOf puts between columns.
const std::string kSetUp = "1800|readonly-statement-snapshot";

TEST(ReportAccess, TheFirstLoginProcedureKnowsReportUsersByTheirPrefix) {
    Company company = Company::At("50.1");
    // Both users get the same group, right and login procedure, so the spelling of their names is
    // all that can make the outcomes differ.
    for (const std::string user : {"ODBC_Sam", "odbcSam"}) {
        AddUser(company, user, "ZVReportAdminGroup");
        company.Execute("GRANT EXECUTE ON ZVReportAdminGroup.LoginProc TO " + user + "; SET OPTION " + user +
                        ".login_procedure = 'ZVReportAdminGroup.LoginProc';");
    }

    EXPECT_EQ(LogIn(company, "ODBC_Sam", "On"), kSetUp);
    EXPECT_EQ(LogIn(company, "ODBC_Sam", "Off"), std::to_string(kRefused));
    // An ordinary login must neither get the report options nor depend on snapshot isolation. What
    // options it does get is left open.
    EXPECT_NE(LogIn(company, "odbcSam", "On"), kSetUp);
    EXPECT_NE(LogIn(company, "odbcSam", "Off"), std::to_string(kRefused));
}

TEST(ReportAccess, DirectMembersJoinTheReportGroupAndGetTheReportLogin) {
    // The step has to put user names into the statements it runs. This one breaks any statement in
    // which it is not quoted properly.
    const std::string hostile = "o'hara; DROP TABLE abmc_todo --";
    Company company = Company::Before("59.7");
    // This makes auditors a direct member that is itself a group, and the user indirect a member
    // only through it.
    company.Execute("GRANT CONNECT, GROUP TO auditors; GRANT MEMBERSHIP IN GROUP ZVReportAdminGroup TO auditors;");
    AddUser(company, "indirect", "auditors");
    AddUser(company, "early", "ZVReportAdminGroup");
    company.Run("59.7");
    // As after an attempt that stopped between two users.
    AddUser(company, hostile, "ZVReportAdminGroup");

    // The step has already run for early, so only its last code is checked and not those of the
    // statements before.
    EXPECT_EQ(company.Run("59.7").Codes().back(), 0);
    EXPECT_THAT(company.Run("59.8").Errors(), IsEmpty());

    // Of the direct members, the users early and hostile have joined, but the group auditors has
    // not, and neither has indirect.
    EXPECT_THAT(company.Rows("SELECT member_name FROM SYS.SYSGROUPS WHERE group_name = 'ZVReportGroup'"),
                UnorderedElementsAre("ZVReportAdminGroup", "ZVPayrollGroup", "ZVARGroup", "ZVAPGroup",
                                     "ZVAccountingGroup", "ZVBankingGroup", "ZVInventoryGroup", "early", hostile));
    EXPECT_THAT(company.Rows("SELECT member_name FROM SYS.SYSGROUPS WHERE group_name = 'ZVReportAdminGroup'"),
                UnorderedElementsAre("auditors", "early", hostile));
    // The procedure is set for PUBLIC and ZVUserGroup and for no single user, so the two report
    // users get it without a setting of their own.
    EXPECT_THAT(company.Rows("SELECT user_name FROM SYS.SYSOPTIONS WHERE setting = 'ZVAdminGroup.LoginProc'"),
                UnorderedElementsAre("PUBLIC", "ZVUserGroup"));
    EXPECT_EQ(LogIn(company, hostile, "On"), kSetUp);
    // Empties the list, so that the message found below stems from the refused login of early.
    TakeMessages(company);
    EXPECT_EQ(LogIn(company, "early", "Off"), std::to_string(kRefused));
    EXPECT_THAT(TakeMessages(company),
                Contains("Error: ODBC users can connect in multi-user hosting mode only. Please, open Ledgerfold, go "
                         "to the File\\Utilities menu and turn the multi-user hosting on and then execute "
                         "File\\Switch to Multi-User mode."));
}

TEST(ReportAccess, ReportUsersConnectionsAreDroppedWithThoseOfOutsideApplications) {
    std::pair<Company, const char*> versions[] = {{Company::At("50.5"), "ZVReportAdminGroup"},
                                                  {Company::Upgraded(), "ZVReportGroup"}};
    for (auto& [company, group] : versions) {
        company.Execute("SET OPTION PUBLIC.login_procedure = ''");
        AddUser(company, "reporter", group);
        AddUser(company, "clerk", "ZVUserGroup");
        // This connection is not used again, but it gives the procedure a second one that it could
        // wrongly drop.
        const auto clerk = company.Database().LogIn("clerk", "secret");
        const auto reporter = company.Database().LogIn("reporter", "secret");
        // Clears what the setup has recorded, so that the count of 1 below covers the call alone.
        company.Database().Effects().clear();

        company.Execute("CALL DropConnectionsFromExternalApps()");

        // An ASSERT, because the next lines read element 0, which must exist.
        ASSERT_EQ(company.Database().Effects().size(), 1u);
        EXPECT_EQ(company.Database().Effects()[0].kind, "drop connection");
        EXPECT_THAT(company.Database().Effects()[0].operands, ElementsAre(std::to_string(reporter.Number())));
    }
}

// The identifiers of the links that a call returns, or the code that it fails with.
std::string Links(Company& company, const std::string& call) {
    const auto result = company.Connection().Execute("SELECT LIST(link_id, ',' ORDER BY link_id) FROM " + call);
    return result.Failed() ? std::to_string(result.code) : RowsOf(result).at(0);
}

TEST(ReportAccess, LinksAreChosenByTheTypesAtTheirEndsOrByTheirOwnType) {
    struct Case {
        const char* call;
        const char* first; // version
        const char* second;
    };
    // As an end, -1 means any type: 17 with 9 finds links 1 and 2, 17 with -1 finds 3 as well.
    // Both ends may not be -1, which fails with a code of its own. The first version takes -2 like
    // -1, the second refuses it. A NULL end finds nothing and is no error.
    const Case cases[] = {
        {"v_link_by_txn(17, 9)", "1,2", "1,2"},
        {"v_link_by_txn(17, -1)", "1,2,3", "1,2,3"},
        {"v_link_by_txn(-1, 4)", "4,6,16", "4,6,16"},
        {"v_link_by_txn(-2, 4)", "4,6,16", "-99003"},
        {"v_link_by_txn(NULL, 4)", "", ""},
        {"v_link_by_txn(-1, -1)", "-99004", "-99004"},
        {"v_link_by_txn(0, 4)", "-99003", "-99003"},
        {"v_link_by_txn(4, 10)", "-99003", "-99003"},
        {"v_link_by_txn(4, 36)", "-99003", "-99003"},
        {"v_link_by_type(20)", "4", "4"},
        {"v_link_by_type(1, 2, 5, 20, 30, 3)", "4,15,16", "4,15,16"},
        {"v_link_by_type(50)", "101", ""},
    };
    Company company = Company::At("50.5");
    // The first version runs as the report group, which no step lets read the links.
    company.Execute(R"(
        GRANT SELECT ON abmc_transaction_link TO ZVReportAdminGroup
        go
        INSERT INTO abmc_transaction_link (link_id, link_type, transaction_1_view, transaction_2_view,
                                           is_information_only_bool)
        VALUES (100, 20, 17, 4, 1), (101, 50, 10, 3, 0), (102, 50, 3, 20, 0))");
    for (const Case& c : cases)
        EXPECT_EQ(Links(company, c.call), c.first) << c.call;

    // The same company is taken on to the next version, so both sets of results come from the same
    // links.
    company.Run("50.7");
    for (const Case& c : cases)
        EXPECT_EQ(Links(company, c.call), c.second) << c.call;
}

TEST(ReportAccess, AReportUserReadsLinksAndTypeNamesButNotTheirTable) {
    Company company = Company::At("146.25");
    company.Execute("SET OPTION PUBLIC.login_procedure = ''");
    AddUser(company, "reporter", "ZVReportAdminGroup");
    auto reporter = company.Database().LogIn("reporter", "secret");

    // These are links 4, 15 and 16. The last two join transactions 16 and 17 in both directions,
    // with the ends exchanged and the amount's sign reversed.
    EXPECT_THAT(
        RowsOf(reporter.Execute("SELECT transaction_1_id, transaction_2_id, target_1_id, target_2_id, link_type, "
                                "transaction_1_view, transaction_2_view, amount_amt "
                                "FROM ZVAdminGroup.v_link_by_type(20, 3) ORDER BY link_id")),
        ElementsAre("8|9|81|91|20|27|4|1.00000", "16|17|160|170|3|4|6|75.00000", "17|16|170|160|3|6|4|-75.00000"));
    EXPECT_THAT(RowsOf(reporter.Execute("SELECT COUNT(*) FROM v_lookup_txn_type")), ElementsAre("26"));
    // SQLCODE -121 means permission denied. The procedure read this very table above, so the right
    // to call it is enough there, while direct access stays closed.
    EXPECT_EQ(reporter.Execute("SELECT * FROM ZVAdminGroup.abmc_transaction_link").code, -121);
}

TEST(ReportAccess, TypeNamesAndNumbersTranslateBothWays) {
    Company company = Company::At("50.7");

    // Short and long names are taken in any case, but a number gives back the long name: 'po'
    // becomes 17, and 17 becomes PURCHASE_ORDER.
    EXPECT_EQ(company.Value("SELECT txn_type_to_int('po'), txn_type_to_int('purchase_order'), txn_type_to_int('SO'), "
                            "txn_type_to_int('ALL'), int_to_txn_type(17), int_to_txn_type(35)"),
              "17|17|27|-1|PURCHASE_ORDER|EFT_BILL_PAYMENT");
    // NULL is refused like an unknown name and does not come back as NULL. 'ALL' gives -1, but -1
    // has no way back.
    for (const std::string call : {"txn_type_to_int('PAYCHECK')", "txn_type_to_int('UNKNOWN')", "txn_type_to_int(NULL)",
                                   "int_to_txn_type(10)", "int_to_txn_type(0)", "int_to_txn_type(-1)"})
        EXPECT_EQ(company.Code("SELECT " + call), kRefused) << call;
}

} // namespace
} // namespace Testing
