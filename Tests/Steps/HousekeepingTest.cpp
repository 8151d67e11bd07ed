// Record numbers, the integer decoder, and the folding of duplicate list entries.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;

TEST(RecordNumbers, AreHandedOutInBlocksFromTwoSeries) {
    Company company = Company::Upgraded();
    company.Execute("CREATE VARIABLE n INTEGER");
    const auto next = [&](const std::string& call) {
        company.Execute("CALL " + call);
        return company.Value("SELECT n");
    };
    EXPECT_EQ(next("GetNextRecNum(n)"), "401");
    EXPECT_EQ(next("GetNextRecNum(n, 5)"), "402");
    EXPECT_EQ(next("GetNextInventoryRecNum(n, 2)"), "9");

    TakeMessages(company);
    EXPECT_EQ(company.Connection().Execute("CALL GetNextRecNum(n, 0)").state, "99002");
    EXPECT_EQ(company.Connection().Execute("CALL GetNextRecNum(n, NULL)").state, "99002");
    EXPECT_EQ(company.Connection().Execute("CALL GetNextRecNumImpl(n, 1, 'UserCount')").state, "99003");
    EXPECT_THAT(TakeMessages(company),
                ElementsAre("Invalid numRec in GetNextRecNumImpl(): 0", "Invalid numRec in GetNextRecNumImpl(): NULL",
                            "Invalid typRec in GetNextRecNumImpl(): UserCount"));
    EXPECT_EQ(next("GetNextRecNum(n)"), "407");
    EXPECT_EQ(next("GetNextInventoryRecNum(n)"), "11");
}

TEST(GetInt, ReadsLittleEndianBytes) {
    EXPECT_EQ(Company::Upgraded().Value("SELECT GetInt(0x01000000), GetInt(0x00010280), GetInt(0xC8000001)"),
              "1|-2147352320|16777416");
}

TEST(DuplicateEntries, AreFoldedIntoTheOneWithTheLowestId) {
    const struct {
        std::string procedure, table, id, text;
        Texts headers;
        bool stampsHeaders;
    } lists[] = {
        {"DeleteDuplicateCustomerMessage",
         "abmc_customer_message",
         "customer_message_id",
         "cust_message",
         {"credit_memo", "estimate", "sales_order", "invoice", "sales_receipt"},
         false},
        {"DeleteDuplicateTemplateName",
         "abmc_custom_style",
         "custom_style_id",
         "name",
         {"credit_memo", "estimate", "invoice", "item_assembly", "purchase_order", "sales_order", "sales_receipt"},
         true},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.procedure);
        Company company = Company::Upgraded();
        for (const auto& [id, text] :
             {std::pair("12", "'b'"), {"5", "'b'"}, {"9", "'b'"}, {"6", "'c'"}, {"7", "'a'"}, {"8", "'a'"}})
            Insert(company, list.table,
                   {{list.id, id},
                    {list.text, text},
                    {"is_deleted_bool", "0"},
                    {"timestamp_tms", "3"},
                    {"modtimestamp_tms", "3"}});
        for (const std::string& header : list.headers)
            company.Execute("UPDATE abmc_" + header + "_header SET modtimestamp_tms = 3, " + list.id + " = 12");

        company.Execute("CALL " + list.procedure + "()\ngo\nROLLBACK");
        EXPECT_THAT(
            company.Rows("SELECT " + list.id + ", " + list.text +
                         ", is_deleted_bool, timestamp_tms, SIGN(modtimestamp_tms - 3)"
                         "  FROM " +
                         list.table + " WHERE " + list.id + " > 1 ORDER BY 1"),
            ElementsAre("5|b|0|3|0", "6|c|0|3|0", "7|a|0|3|0", "8|NULL|1|0|1", "9|NULL|1|0|1", "12|NULL|1|0|1"));
        for (const std::string& header : list.headers)
            EXPECT_EQ(company.Value("SELECT DISTINCT " + list.id + ", SIGN(modtimestamp_tms - 3) FROM abmc_" + header +
                                    "_header"),
                      list.stampsHeaders ? "5|1" : "5|0")
                << header;
    }
}

} // namespace
} // namespace Testing
