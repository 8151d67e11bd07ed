// The outline of the legacy steps from release 17.0 on: their ticks, commits, log lines and order of statements.
#include "Tests/Support/Scripted.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

std::vector<Step> StepsFromRelease17() {
    std::vector<Step> steps;
    std::ranges::copy_if(AllSteps(), std::back_inserter(steps), [](const Step& step) {
        return step.entry.version >= MakeSchemaVersion(10, 0) && step.entry.version <= MakeSchemaVersion(43, 0);
    });
    return steps;
}

TEST(LegacySteps, TickAsOftenAsTheirWeightButForFour) {
    const std::map<std::string, unsigned long> exceptions = {{"16.0", 1}, {"17.0", 0}, {"26.4", 9}, {"37.2", 5}};
    const std::vector<Step> steps = StepsFromRelease17();
    EXPECT_EQ(steps.size(), 122U);
    for (const Step& step : steps) {
        Scripted run;
        EXPECT_TRUE(run.Run(step.id).Succeeded()) << step.id;
        EXPECT_EQ(run.progress.Ticks(), exceptions.contains(step.id) ? exceptions.at(step.id) : step.entry.weight)
            << step.id;
    }
}

TEST(LegacySteps, OnlySomeEndWithACommit) {
    const std::set<std::string> committing = {"16.0", "16.1", "17.1", "17.2", "17.3", "18.0", "18.2", "18.3",  "18.4",
                                              "18.5", "20.0", "20.1", "21.2", "24.0", "26.0", "26.9", "26.11", "27.0",
                                              "32.0", "34.0", "37.4", "37.5", "39.1", "39.4", "39.5"};
    for (const Step& step : StepsFromRelease17()) {
        Scripted run;
        run.Run(step.id);
        const Texts sent = run.Sent();
        EXPECT_EQ(!sent.empty() && sent.back() == "COMMIT",
                  step.entry.version <= MakeSchemaVersion(15, 1) || committing.contains(step.id))
            << step.id;
    }
}

TEST(LegacySteps, TheLongOnesSendEachStatementUnderItsOwnTick) {
    const struct {
        const char* step;
        unsigned long tick;
        const char* statement;
    } cases[] = {
        {"10.6", 5, "abmc_item_user alter is_amt_incl_tax_bool bit NOT NULL DEFAULT 0"},
        {"10.6", 20, "abmc_customer_user alter resale_num"},
        {"10.6", 36, "abmc_purchase_order_header add is_amt_incl_tax_bool"},
        {"10.6", 47, "abmc_statement_charge_lineitem add gross_unit_price_amt"},
        {"10.6", 57, "abmc_check_header\n add foreign key FK_ABMC_CHE_FKEY_TAX__ABMC_SAL"},
        {"10.7", 68, "abmc_purchase_order_lineitem add net_amount_amt"},
        {"10.7", 98, "abmc_bill_lineitem\n add foreign key FK_ABMC_BIL_FKEY_TAX__ABMC_SAL"},
        {"10.7", 110, "abmc_general_journal_header delete is_filed_txn"},
        {"10.11", 60, "abmc_estimate_lineitem set gross_markup_pct = markup_amt_pct where gross_markup_pct is null"},
        {"32.0", 80, "abmc_general_journal_header add is_home_currency_adjustment_bool"},
        {"32.0", 117, "abmc_bill_ccard_header add foreign key fkey_currency_id"},
        {"32.0", 162, "update es_paycheck_lineitem set foreign_amount_amt = amount_amt;"},
        {"34.0", 38, "update abmc_invoice_inventory_lineitem"},
        {"37.0", 23, "abmc_item_internal as intl SET intl.list_ident = GenerateListId (usr.item_id, COALESCE("},
        {"43.0", 165, "COMMENT ON VIEW ZVAdminGroup.abmc_item_assembly_level_graph IS 'SCHEMAGEN PREFIX=INV;'"},
    };
    for (const auto& [step, tick, statement] : cases) {
        Scripted run;
        std::map<unsigned long, std::string> sentAt;
        run.client.onCall = [&](const StandIn::CallRecord& call) { sentAt[run.progress.Ticks()] += call.text; };
        run.Run(step);
        EXPECT_THAT(sentAt[tick], HasSubstr(statement)) << step;
    }
}

TEST(LegacySteps, KeepTheirOwnLogLines) {
    const auto logOf = [](const char* step) {
        Scripted run;
        run.Run(step);
        return run.Log();
    };
    EXPECT_THAT(logOf("17.0"), IsEmpty());
    EXPECT_THAT(logOf("25.0"), ElementsAre("S2S 170.15.1: Starting\tupdate process ...",
                                           "S2S 170.15.1: Update process completed\twith status: successful."));
    EXPECT_THAT(logOf("18.3"), IsSupersetOf({"S2S 170.8.4: step 1.A completed", "S2S 170.8.4: step 2.A completed"}));
    EXPECT_THAT(logOf("30.3"),
                IsSupersetOf({"S2S 190.0.3.MorvelF: step 1   skipped", "S2S 190.0.3.MorvelF: step 1   completed"}));
    EXPECT_THAT(logOf("37.0"), IsSupersetOf({"S2S 190.1.1.MorvelMC: step 25   completed"}));
    EXPECT_EQ(logOf("37.5").front(), "S2S 190.0.1.MorvelCD: step 1   completed");

    Scripted keysExist;
    keysExist.client.intercept = [](const StandIn::Call& call) {
        return call.text.find("add foreign key") != call.text.npos ? std::optional(-110) : std::nullopt;
    };
    keysExist.Run("10.20");
    EXPECT_THAT(keysExist.Log(), IsSupersetOf({"S2S 170.0.21: step 9   skipped", "S2S 170.0.21: step 10.A skipped"}));
}

TEST(LegacySteps, ResettingItemQuantitiesSaysWhatFailedAndCommitsOnlyAChange) {
    const struct {
        std::vector<int> answers;
        std::size_t calls;
        Texts failureLines;
    } cases[] = {
        {{100}, 1, {}},
        {{-143}, 1, {"Unable to update item internal fields to NULL"}},
        {{0, -194}, 2, {"Unable to commit update of item internal fields to NULL"}},
    };
    for (const auto& [answers, calls, failureLines] : cases) {
        Scripted run;
        run.Answer(answers);
        EXPECT_EQ(run.Run("20.1").Succeeded(), failureLines.empty());
        EXPECT_EQ(run.Sent().size(), calls);
        std::erase_if(run.host.log,
                      [](const StandIn::LogLine& line) { return line.level != 4 || line.eventType != 5; });
        EXPECT_EQ(run.Log(), failureLines);
    }
}

// This server counts no nullable column: the flag that exists is left alone.
TEST(LegacySteps, AnAccountFlagIsTightenedWhenItIsNewOrStillNullable) {
    Scripted run;
    run.Answer({-110});
    EXPECT_TRUE(run.Run("17.3").Succeeded());
    EXPECT_THAT(run.Sent(), ElementsAre(HasSubstr("add save_all_matched_bool"),
                                        HasSubstr("cname = 'save_all_matched_bool' and nulls = 'Y'"),
                                        HasSubstr("add save_all_valid_new_bool"),
                                        HasSubstr("alter save_all_valid_new_bool bit NOT NULL"),
                                        HasSubstr("add bank_statement_date"), "COMMIT"));
}

TEST(LegacySteps, DropTheTopmostFunctionsOfAnOwnerWithALongName) {
    const std::string owner(128, 'x');
    Scripted run("0.0", owner);
    EXPECT_TRUE(run.Run("25.4").Succeeded());
    EXPECT_EQ(run.Sent().back(), "DROP PROCEDURE " + owner + ".TopmostNameName");
}

} // namespace
} // namespace Testing
