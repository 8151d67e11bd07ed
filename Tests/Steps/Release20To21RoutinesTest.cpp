// The routines of releases 20.0 and 21.0 that the product calls: attachments, search terms and quantities.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;

TEST(ClearHasAttachments, ClearsEveryBitColumnOfThatNameInTheCompanySchema) {
    Company company = Company::At("44.3");
    company.Execute(R"(
        CREATE TABLE ZVAdminGroup."odd name; --" (has_attachments_bool BIT);
        CREATE TABLE ZVAdminGroup.other_type (has_attachments_bool INTEGER);
        CREATE TABLE DBA.other_owner (has_attachments_bool BIT);
        INSERT INTO "odd name; --" VALUES (1);
        INSERT INTO other_type VALUES (1);
        INSERT INTO other_owner VALUES (1);
        UPDATE abmc_invoice_header SET has_attachments_bool = 1;
        UPDATE abmc_time_activity SET has_attachments_bool = 1;
        CALL ClearHasAttachments();)");

    for (const auto& [table, flag] : {std::pair<std::string, std::string>("abmc_invoice_header", "0"),
                                      {"abmc_time_activity", "0"},
                                      {"\"odd name; --\"", "0"},
                                      {"other_type", "1"},
                                      {"other_owner", "1"}})
        EXPECT_EQ(company.Value("SELECT DISTINCT has_attachments_bool FROM " + table), flag) << table;

    company.Execute("CREATE TABLE ZVAdminGroup.stuck (has_attachments_bool BIT CHECK (has_attachments_bool = 1)); "
                    "INSERT INTO stuck VALUES (1);");
    TakeMessages(company);
    EXPECT_EQ(company.Code("CALL ClearHasAttachments()"), -209);
    EXPECT_THAT(TakeMessages(company), ElementsAre("EXCEPTION: Exception occurred in ClearHasAttachments(23513)."));
}

TEST(SearchTerms, AUsersListGrowsTwentyBeyondTheMaximumAndIsThenCutToTheLatest) {
    Company company = Company::At("50.11");
    const auto search = [&](const std::string& user, int term) {
        company.Execute("CALL UpdateSearchTermsForUser('" + user + "', 'term " + std::to_string(term) + "', 3)");
    };
    search("kim", 1);
    for (int term = 1; term <= 23; ++term)
        search("sam", term);
    company.Execute("UPDATE abmc_last_searched_terms SET search_date = DATEADD(day, search_term_id, '2005-01-01')");
    search("sam", 2);
    EXPECT_EQ(company.Value("SELECT COUNT(*) FROM abmc_last_searched_terms WHERE user_id = 'sam'"), "23");

    search("sam", 24);

    EXPECT_THAT(
        company.Rows("SELECT user_id, search_term_string FROM abmc_last_searched_terms ORDER BY search_term_id"),
        ElementsAre("kim|term 1", "sam|term 2", "sam|term 23", "sam|term 24"));
}

std::string Whole(Company& company, const std::string& call) {
    return company.Value("SELECT CAST(" + call + " AS INTEGER)");
}

TEST(Quantities, TheOpenQuantityOfATargetAndWhetherALineAffectsTheStock) {
    Company company = Company::At("53.1");
    // closed, received, invoiced, open, quantity; sales order, estimate, invoice, closed is zero, allow negative
    const std::pair<std::string, std::string> targets[] = {
        {"1, 0, 0, 3, 5", "0"},
        {"1, 0, 0, 3, 5, 1, 0, 0, 0", "3"},
        {"1, 0, 0, 0, 5, 1, 0, 0, 0", "0"},
        {"1, 0, 0, NULL, NULL, 1, 0, 0, 0", "-1"},
        {"0, 0, 0, 0, 5", "5"},
        {"0, 0, 0, 0, NULL", "1"},
        {"0, 0, 0, 0, NULL, 0, 1", "-1"},
        {"0, 0, 0, -2, 5", "0"},
        {"0, 0, 0, -2, 5, 0, 0, 1", "-2"},
        {"0, 0, 0, -2, 5, 0, 0, 0, 1, 1", "-2"},
        {"0, 0, 1, 0, 5", "0"},
        {"0, 1, 0, NULL, 5", "NULL"},
    };
    for (const auto& [arguments, open] : targets)
        EXPECT_EQ(Whole(company, "OpenTargetQuantity(" + arguments + ")"), open) << arguments;

    // not posted, purchase, sale, estimated
    const std::pair<std::string, std::string> lines[] = {
        {"", "1"}, {"0, 0, 0, 1", "0"}, {"1, 0, 1", "0"}, {"1, 1, 1", "1"}, {"0, 0, 1, 1", "1"},
    };
    for (const auto& [arguments, affects] : lines)
        EXPECT_EQ(Whole(company, "AffectsQoH(" + arguments + ")"), affects) << arguments;
}

TEST(Quantities, EachVersionOfTheHeuristicSignsAMissingQuantity) {
    // quantity, amount, price, percentage, price as quantity, purchase, sale, amount as quantity, credit memo,
    // bill refund, card refund, item type; then what the three versions answer
    const std::pair<std::string, Texts> cases[] = {
        {"0, 10", {"0", "0", "0"}},
        {"NULL, 10, NULL, 5", {"NULL", "NULL", "NULL"}},
        {"NULL, 10, 5, NULL, -2", {"1", "-1", "-1"}},
        {"NULL, -10", {"-1", "-1", "-1"}},
        {"NULL, -10, -5", {"1", "1", "1"}},
        {"NULL, NULL, NULL, NULL, NULL, 0, 0, -10", {"-1", "-1", "-1"}},
        {"NULL, NULL", {"1", "1", "1"}},
        {"NULL, NULL, NULL, NULL, NULL, 1, 1", {"-1", "-1", "-1"}},
        {"NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, 1", {"1", "1", "1"}},
        {"NULL, 0, NULL, NULL, NULL, 1", {"1", "1", "1"}},
        {"NULL, 0, NULL, NULL, NULL, 1, 0, NULL, 0, 1", {"-1", "-1", "-1"}},
        {"NULL, 0, NULL, NULL, NULL, 1, 0, NULL, 0, 0, 1", {"-1", "-1", "-1"}},
        {"NULL, 10, NULL, NULL, NULL, 0, 0, NULL, 0, 0, 0, 5", {"1", "", "1"}},
        {"NULL, 10, NULL, NULL, NULL, 0, 0, NULL, 0, 0, 0, 6", {"NULL", "", "NULL"}},
    };
    const Texts steps = {"50.7", "53.1", "55.3"};
    for (std::size_t version = 0; version < steps.size(); ++version) {
        Company company = Company::At(steps[version]);
        for (const auto& [arguments, answers] : cases) {
            const std::string call = "GetQuantityHeuristic(" + arguments + ")";
            if (answers[version].empty())
                EXPECT_LT(company.Code("SELECT " + call), 0) << "the second version has no item type";
            else
                EXPECT_EQ(Whole(company, call), answers[version]) << steps[version] << ": " << arguments;
        }
    }
}

} // namespace
} // namespace Testing
