// Skip codes and exception handlers hide mistakes, so every error of a whole upgrade has to be explained here.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

struct Expected {
    const char* start;    // of the line from Outcome::Errors(): "<step> answered <code>" or "<step> swallowed <code>"
    const char* mentions; // somewhere in the rest of it
    int times;
    const char* reason;
};

// clang-format off
const std::vector<Expected> kExpected = {
    // Release 16.0

    // Releases 17.0 to 19.0

    // Routines that are created, or else altered

    // Releases 20.0 to 23.0

    // Releases 24.0 to 34.0
};
// clang-format on

TEST(ResultCodes, EveryErrorOfAWholeUpgradeIsExplained) {
    const Outcome outcome = Company::At("0.0").Upgrade();
    EXPECT_TRUE(outcome.status.Succeeded());

    Texts errors = outcome.Errors();
    for (const Expected& expected : kExpected) {
        const auto matches = [&](const std::string& error) {
            return error.starts_with(expected.start + std::string(" ")) && error.find(expected.mentions) != error.npos;
        };
        EXPECT_EQ(std::erase_if(errors, matches), expected.times) << expected.start << ": " << expected.reason;
    }
    for (const std::string& error : errors)
        ADD_FAILURE() << error;
}

TEST(ResultCodes, TheFixedStepsAnswerZeroOnAFirstUpgradeAndOnASecond) {
    Company company = Company::At("0.0");
    for (const char* run : {"first", "second"}) {
        int sent = 0;
        for (const SentStatement& statement : company.Upgrade().statements) {
            if (FindStep(statement.step).IsFixed()) {
                ++sent;
                EXPECT_EQ(statement.code, 0) << run << ": " << statement.message << statement.text.substr(0, 200);
                EXPECT_TRUE(statement.swallowed.empty()) << run << ": " << statement.text.substr(0, 200);
            }
        }
        EXPECT_EQ(sent, 44 + 927) << run;
    }
}

} // namespace
} // namespace Testing
