// The search view's texts, their refresh, and messages to the product's connections.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr const char* kRefresh = "BEGIN DECLARE n INTEGER; SET n = RefreshSearchIndexDataProc(); SELECT n; END";
constexpr const char* kLocks = "SELECT COUNT(*) FROM locks WHERE lock_key = 'ZVSearch Refresh'";
constexpr const char* kRefreshTimes = "SELECT COUNT(*) FROM cf_sysinfo WHERE sysinfo_name = 'ZVSearchDataRefersh'";

Texts SearchTexts(Company& company, int type, int id) {
    return company.Rows("SELECT search_data FROM v_search_data WHERE entity_type = " + std::to_string(type) +
                        " AND entity_id = " + std::to_string(id));
}

void DefineCustomField(Company& company, const char* position, const char* flag) {
    Insert(
        company, "abmc_custom_field_type",
        {{"custom_field_position", position}, {flag, "1"}, {"owner_guid", "'{086E176F-79E4-4900-A1E3-9FEC8812518A}'"}});
}

TEST(SearchView, ListsEveryLiveEntryAndEveryLineOfTheSampleBooks) {
    Company company = Company::Upgraded();
    // Entity type and number of entities. Type 30 is the bill paid by card.
    EXPECT_THAT(company.Rows("SELECT entity_type, COUNT(DISTINCT entity_id) FROM v_search_data GROUP BY entity_type"),
                testing::IsSupersetOf({"1|3",  "2|4",  "3|1",  "4|1",  "5|27", "6|1",  "7|1",  "8|1",  "9|1",
                                       "10|2", "11|5", "12|1", "13|2", "14|1", "15|3", "16|1", "17|1", "18|1",
                                       "21|2", "22|1", "25|1", "26|2", "27|1", "28|1", "29|3", "30|1", "31|1",
                                       "32|1", "34|1", "38|1", "40|1", "41|1", "42|1", "45|1", "46|1", "47|1"}));
    EXPECT_EQ(company.Value("SELECT COUNT(*), MIN(amount_amt), MAX(amount_amt) FROM v_search_data "
                            "WHERE entity_type = 38"),
              "2|75.00000|75.00000");

    company.Execute(R"(UPDATE abmc_invoice_header SET is_memorized_transaction_bool = 1 WHERE transaction_id = 9
                       go
                       UPDATE abmc_contacts SET expired_date = '2005-03-01' WHERE name_id = 4)");
    EXPECT_THAT(SearchTexts(company, 21, 9), IsEmpty());
    EXPECT_THAT(SearchTexts(company, 2, 4), IsEmpty());
}

TEST(SearchView, WritesEachFieldInItsPlace) {
    Company company = Company::Upgraded();
    company.Execute(R"(UPDATE abmc_customer_user SET root_id = 1, credit_limit_amt = -50 WHERE customer_id = 2
                       go
                       DELETE FROM abmc_custom_field_type
                       go
                       INSERT INTO abmc_custom_field (abm_id, position, field)
                       VALUES ('NAME-00000000002', 1, 'North'), ('NAME-00000000002', 2, 'undefined'),
                              ('ITEM-00000000002', 1, 'Silver'), ('LINE-00000000171', 1, 'Buckled'))");
    DefineCustomField(company, "1", "is_for_customer_bool");
    DefineCustomField(company, "31", "is_for_item_bool");

    EXPECT_THAT(SearchTexts(company, 1, 2),
                ElementsAre("0^ Alder Courier Service^ Fleet Overhaul^ Fleet^ SO^ State Tax^ Tax^ ^ Check^ Overhaul"
                            "^ - 50.00000^ Renew the courier fleet^ Kim^ ^ Alder^ ^ Net 30^ 555-0101^ ^ ^ ^ Port Ellery"
                            "^ ME^ 04999^ ^ kim@alder.example^ kim alder.example^ ^ ^ Alder Courier Service"
                            "^ 12 Dock Road^ ^ ^ ^ ^ ^ Alder Courier Service^ ^ ^ ^ ^ ^0^ North^ ^ "));
    EXPECT_THAT(SearchTexts(company, 1, 1), ElementsAre(StartsWith("1^ Alder Courier Service^ ^ Fleet^ ")));
    EXPECT_THAT(SearchTexts(company, 5, 19), ElementsAre(" Electricity^ ^ 6110^ ^ Utilities^ Expense^ ^ 0^ ^ "));
    EXPECT_THAT(SearchTexts(company, 10, 2), ElementsAre(EndsWith("^ Northgate Cycle Supply^ Tax^0^ Silver^ ^ ^ ")));
    EXPECT_THAT(SearchTexts(company, 18, 1), ElementsAre(" Order spring stock^ 20050404^ 0^0"));
    EXPECT_THAT(SearchTexts(company, 38, 17), Contains(EndsWith("^3^3^0^ ^ ^ Buckled^ ^ ")));
    EXPECT_THAT(SearchTexts(company, 47, 26), Contains(" 20050320^ L-1^ ^ 12.00000^ 20050315^ Sam Ortega^ ^8^1"));

    const auto payrollItem = [&] { return SearchTexts(company, 15, 2).at(0); };
    EXPECT_EQ(payrollItem(), " Federal Withholding^ Federal Tax^ ^ ^ Payroll Liabilities^ ^ 2200^ Revenue Office^ 0");
    company.Execute("DELETE FROM cf_sysinfo WHERE sysinfo_name = 'locale'");
    Insert(company, "cf_sysinfo", {{"sysinfo_name", "'locale'"}, {"sysinfo_value", "'3'"}});
    EXPECT_THAT(payrollItem(), HasSubstr("^ Accrual Hours^ "));
}

TEST(SearchView, FindsASaleByTheSerialNumbersOfItsComponents) {
    Company company = Company::Upgraded();
    for (const auto& [id, sn, buildLine] : {std::tuple{"1", "'BIKE'", "60"}, {"2", "'FRAME'", "61"}}) {
        Insert(company, "abmc_sn", {{"id", id}, {"sn", sn}});
        Insert(company, "abmc_item_assembly_line_sn", {{"target_id", buildLine}, {"sn_id", id}});
    }
    Insert(company, "abmc_invoice_line_sn", {{"target_id", "91"}, {"sn_id", "1"}});
    EXPECT_THAT(SearchTexts(company, 21, 9),
                Contains(testing::AllOf(HasSubstr("^ BIKE^ "), HasSubstr("^ FRAME^ "))).Times(1));
    EXPECT_THAT(SearchTexts(company, 40, 6), Contains(EndsWith("^30^ FRAME^ ^ ^ ^ ^ ")));
}

TEST(SearchView, AppendsAnAttachedDocumentToTheShortenedTextOfItsRecord) {
    Company company = Company::Upgraded();
    for (const auto& [id, kind, type, record] :
         {std::tuple{"70", "2", "0", "19"}, {"71", "5", "6", "17"}, {"72", "4", "NULL", "NULL"}}) {
        Insert(company, "abmc_attached_doc",
               {{"attached_doc_id", id},
                {"entity_kind", kind},
                {"entity_type", type},
                {"entity_ident", record},
                {"filename", "'a.pdf'"},
                {"display_filename", "'A'"},
                {"attachment_size", "9"},
                {"is_local", "1"},
                {"doc_creation_date", "'2005-03-01'"},
                {"keywords", "'x,y'"}});
    }
    const std::string file = "^ a.pdf^ ^ 9^ ^ ^ ^ ^ 1^20050301^ A^ ^ x^y^ ";
    EXPECT_THAT(SearchTexts(company, 49, 19),
                ElementsAre(" Electricity^ ^ 6110^ ^ Utilities^ Expense^ ^0^@2:0^@70" + file));
    EXPECT_THAT(SearchTexts(company, 49, 17),
                UnorderedElementsAre(EndsWith("^3^3^1^@5:6^@71" + file), EndsWith("^3^3^0^@5:6^@71" + file)));
    EXPECT_THAT(SearchTexts(company, 49, 72), ElementsAre("^@4:^@72" + file));
}

TEST(SearchRefresh, CopiesTheViewWithoutAFileAndThenHoldsTheLock) {
    Company company = Company::Upgraded();
    company.Database().SetServerProperty("Platform", "UNIX");
    Insert(company, "mv_search_data", {{"search_data", "'stale'"}});
    company.Database().Effects().clear();

    EXPECT_EQ(company.Value(kRefresh), "1");
    EXPECT_THAT(company.Database().Effects(), testing::Each(testing::Field(&StandIn::Sql::Effect::kind, "message")));
    EXPECT_THAT(company.Rows("SELECT * FROM mv_search_data"),
                testing::UnorderedElementsAreArray(company.Rows("SELECT * FROM v_search_data")));
    EXPECT_EQ(company.Value(kRefresh), "2");

    company.Execute("DELETE FROM locks");
    EXPECT_EQ(company.Value(kRefresh), "1");
    EXPECT_EQ(company.Value(kRefreshTimes), "1");
}

TEST(SearchRefresh, AFailureIsToldKeepsTheOldCopyAndGivesTheLockBack) {
    Company company = Company::Upgraded();
    company.Database().SetServerProperty("Platform", "UNIX");
    Insert(company, "mv_search_data", {{"search_data", "'old'"}});
    company.Execute("DROP VIEW ZVAdminGroup.v_search_data");
    EXPECT_EQ(company.Value(kRefresh), "0");
    company.Connection().Rollback();
    EXPECT_THAT(TakeMessages(company),
                Contains(StartsWith("An error occured in RefreshSearchIndexDataProc : -141 - \"")));
    EXPECT_EQ(company.Value("SELECT search_data FROM mv_search_data"), "old");
    EXPECT_EQ(company.Value(kLocks), "0");
    EXPECT_EQ(company.Value(kRefreshTimes), "0");
}

TEST(SearchRefresh, OnWindowsAClientIsAskedIfThereIsOne) {
    Company company = Company::Upgraded();
    company.Database().SetServerProperty("Platform", "Windows10");
    for (const auto& [client, message, locks] :
         {std::tuple{"-1", "No connection with callback found", "0"}, {"1", "DOINDEXING", "1"}}) {
        company.Execute("CREATE OR REPLACE FUNCTION ZVAdminGroup.GetConnectionIdWithMsgCallback() RETURNS INTEGER "
                        "BEGIN RETURN " +
                        std::string(client) + "; END");
        EXPECT_EQ(company.Value(kRefresh), "1");
        EXPECT_THAT(TakeMessages(company), Contains(message));
        EXPECT_EQ(company.Value(kLocks), locks);
    }
    EXPECT_THAT(company.Rows("SELECT 1 FROM mv_search_data"), IsEmpty());
}

TEST(SearchRefresh, TheEventWaitsForIdleUsersAndStaysOffForOneWhoTurnedItOff) {
    Company company = Company::Upgraded();
    company.Database().SetServerProperty("Platform", "UNIX");
    company.Execute("GRANT CONNECT TO clerk IDENTIFIED BY secret\ngo\nSET OPTION PUBLIC.login_procedure = ''");
    for (const auto& [lastRequest, refreshes] :
         {std::pair{"DATEADD(MINUTE, -1, NOW())", "0"}, {"DATEADD(MINUTE, -5, NOW())", "1"}}) {
        const std::string time = company.Value("SELECT DATEFORMAT(" + std::string(lastRequest) + ", 'YYYYMMDDHHNNSS')");
        const auto user = company.Database().LogIn("clerk", "secret", {{"Name", "ZVConn1"}, {"LastReqTime", time}});
        company.Execute("TRIGGER EVENT RefreshSearchIndexDataOnIdleEvent");
        EXPECT_EQ(company.Value(kRefreshTimes), refreshes);
    }

    const std::string enabled = "SELECT enabled FROM SYS.SYSEVENT WHERE event_name LIKE 'RefreshSearch%'";
    EXPECT_EQ(company.Value(enabled), "Y");
    Insert(company, "cf_pref_attribute", {{"preference_id", "900"}, {"preference_name", "'IsAutoRefresh'"}});
    for (const std::string value : {"'1'", "'0'"})
        Insert(company, "cf_pref_attribute_value",
               {{"preference_id", "900"}, {"user_name", value}, {"preference_value", value}});
    company.Upgrade();
    EXPECT_EQ(company.Value(enabled), "N");
}

TEST(ClientMessages, ReachTheOtherRegisteredConnectionsAsJson) {
    Company company = Company::Upgraded();
    company.Execute("GRANT CONNECT TO clerk IDENTIFIED BY secret\ngo\nSET OPTION PUBLIC.login_procedure = ''");
    const auto bystander = company.Database().LogIn("clerk", "secret");
    const auto listener = company.Database().LogIn("clerk", "secret", {{"UserAppInfo", "a ZV_IPC client"}});

    const std::pair<std::string, std::string> cases[] = {
        {R"('HELLO', 'it''s "fine"')", R"({"subj":"HELLO","body":"it's \"fine\""})"},
        {R"('a"b', 'C:\\new\\''; --\x0A')", R"({"subj":"a\"b","body":"C:\\new\\'; --\u000a"})"},
    };
    for (const auto& [arguments, json] : cases) {
        company.Database().Effects().clear();
        company.Execute("CALL MessageIPCClients(" + arguments + ")");
        ASSERT_EQ(company.Database().Effects().size(), 1U);
        EXPECT_THAT(company.Database().Effects()[0].operands, ElementsAre(json, std::to_string(listener.Number())));
    }
}

} // namespace
} // namespace Testing
