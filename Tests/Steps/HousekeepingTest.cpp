// Record numbers, the integer decoder, and the folding of duplicate list entries.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>
#include <tuple>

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

struct FoldedList {
    std::string procedure, table, id, text;
    Texts headers;
    bool stampsHeaders;
    std::string sampleText; // of entry 1 in the sample company
    std::string listView;   // the list that the product shows, if any
};

const FoldedList kFoldedLists[] = {
    {"DeleteDuplicateCustomerMessage",
     "abmc_customer_message",
     "customer_message_id",
     "cust_message",
     {"credit_memo", "estimate", "sales_order", "invoice", "sales_receipt"},
     false,
     "Thank you for your business.",
     "ZVReportAdminGroup.v_lst_customer_message"},
    {"DeleteDuplicateTemplateName",
     "abmc_custom_style",
     "custom_style_id",
     "name",
     {"credit_memo", "estimate", "invoice", "item_assembly", "purchase_order", "sales_order", "sales_receipt"},
     true,
     "Shop invoice",
     ""},
};

TEST(DuplicateEntries, AreFoldedIntoTheOneWithTheLowestId) {
    for (const FoldedList& list : kFoldedLists) {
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

// A text that is still in use keeps its live entry, though the user deleted an older one of the same text.
TEST(DuplicateEntries, KeepTheLowestLiveIdAndFoldDeletedOnesOnlyAmongThemselves) {
    for (const FoldedList& list : kFoldedLists) {
        SCOPED_TRACE(list.procedure);
        Company company = Company::Upgraded();
        const std::string sample = "'" + list.sampleText + "'";
        company.Execute("UPDATE " + list.table +
                        " SET is_deleted_bool = 1, timestamp_tms = 3, modtimestamp_tms = 3 WHERE " + list.id + " = 1");
        // Entry 1 is the sample's, now deleted; of the "e" entries 2 is deleted, 4 and 6 live; both "d" are deleted.
        for (const auto& [id, text, deleted] : {std::tuple("9", sample, "0"),
                                                {"2", "'e'", "1"},
                                                {"4", "'e'", "0"},
                                                {"6", "'e'", "0"},
                                                {"5", "'d'", "1"},
                                                {"7", "'d'", "1"}})
            Insert(company, list.table,
                   {{list.id, id},
                    {list.text, text},
                    {"is_deleted_bool", deleted},
                    {"timestamp_tms", "3"},
                    {"modtimestamp_tms", "3"}});
        // Each header refers to one entry; where it points afterwards, worked out from the rule above.
        const std::map<std::string, std::pair<int, int>> references{
            {"credit_memo", {1, 9}},   {"estimate", {6, 4}},      {"invoice", {9, 9}},        {"sales_order", {7, 5}},
            {"sales_receipt", {2, 4}}, {"item_assembly", {5, 5}}, {"purchase_order", {4, 4}},
        };
        for (const std::string& header : list.headers)
            company.Execute("UPDATE abmc_" + header + "_header SET modtimestamp_tms = 3, " + list.id + " = " +
                            std::to_string(references.at(header).first));
        TakeMessages(company);

        EXPECT_EQ(company.Code("CALL " + list.procedure + "()"), 0);
        company.Execute("ROLLBACK");
        EXPECT_THAT(TakeMessages(company), testing::IsEmpty());
        EXPECT_THAT(company.Rows("SELECT " + list.id + ", " + list.text +
                                 ", is_deleted_bool, timestamp_tms, SIGN(modtimestamp_tms - 3) FROM " + list.table +
                                 " ORDER BY 1"),
                    ElementsAre("1|NULL|1|0|1", "2|NULL|1|0|1", "4|e|0|3|0", "5|d|1|3|0", "6|NULL|1|0|1",
                                "7|NULL|1|0|1", "9|" + list.sampleText + "|0|3|0"));
        if (!list.listView.empty()) {
            EXPECT_THAT(company.Rows("SELECT id, " + list.text + " FROM " + list.listView + " ORDER BY id"),
                        ElementsAre("4|e", "9|" + list.sampleText));
        }
        for (const std::string& header : list.headers) {
            const auto [before, after] = references.at(header);
            const bool stamped = list.stampsHeaders && before != after;
            EXPECT_EQ(company.Value("SELECT DISTINCT " + list.id + ", SIGN(modtimestamp_tms - 3) FROM abmc_" + header +
                                    "_header"),
                      std::to_string(after) + (stamped ? "|1" : "|0"))
                << header;
        }
    }
}

} // namespace
} // namespace Testing
