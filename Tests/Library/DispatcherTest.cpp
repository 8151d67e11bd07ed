#include "Tests/Support/Scripted.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

// The ids of the steps that an upgrade calls, each followed by a blank.
std::string StepsRun(const char* startVersion) {
    Scripted run(startVersion);
    std::string ids;
    run.host.onStep = [&](const char* name) { ids += FindStep(name).id + " "; };
    EXPECT_TRUE(run.Upgrade().Succeeded());
    return ids;
}

TEST(Dispatcher, CountsTheTicksOfTheStepsThatAreDue) {
    EXPECT_EQ(DMSchemaUpgrade::LegacyTable().size(), 169);
    EXPECT_EQ(DMSchemaUpgrade::IncrementalTable().size(), 249);
    DMSchemaUpgrade schema;
    EXPECT_EQ(schema.GetTotalTicks(0, 0), 4557);
    EXPECT_EQ(schema.GetTotalTicks(0, MakeSchemaVersion(39, 8)), 2885);
    EXPECT_EQ(schema.GetTotalTicks(0, MakeSchemaVersion(146, 25)), 971);
}

TEST(Dispatcher, GoesByTableOrderAndJudgesEachEntryByTheStartVersion) {
    using testing::ContainsRegex;
    EXPECT_EQ(StepsRun("146.25"), "cleanup create ");
    EXPECT_EQ(StepsRun("146.15"), "cleanup 146.25 create ");
    EXPECT_THAT(StepsRun("39.5"), ContainsRegex("^39.7 39.8 cleanup 43.0 43.1 "));
    EXPECT_THAT(StepsRun("63.0"), ContainsRegex(" 65.1 63.4 65.8 .* 65.16 65.12 .* 75.5 72.16 72.18 75.7 "));
    EXPECT_THAT(StepsRun("64.0"), ContainsRegex("^cleanup 65.0 65.1 65.8 "));
    EXPECT_THAT(StepsRun("78.10"), ContainsRegex("^cleanup 82.0 .* 84.2 78.11 78.13 78.14 78.16 84.3 "));
    // The step of 36.2 also stands at 38.1.
    EXPECT_THAT(StepsRun("36.1"), ContainsRegex("^36.2 .* 38.0 36.2 39.0 "));
    EXPECT_THAT(StepsRun("36.2"), ContainsRegex("^3[67].[^2] .* 38.0 36.2 39.0 "));
}

} // namespace
} // namespace Testing
