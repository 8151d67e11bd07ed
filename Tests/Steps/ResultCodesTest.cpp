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
    {"0.1 answered -141", "abmc_customer_refund_", 11, "the file has no refund tables of the older layout to convert"},
    {"0.3 answered -110", "is_paid_bool", 1, "0.1 has created the refund header with this column"},
    {"9.5 answered -183", "idx_abmc_received_payment_lineitem_", 5, "refund lines made by 0.1 have no misnamed indexes"},

    // Releases 17.0 to 19.0

    // Routines that are created, or else altered
    {"22.1 answered -110", "LoginProc", 1, "replaces an earlier version"},
    {"22.3 answered -110", "LoginProc", 1, "replaces an earlier version"},
    {"24.0 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},
    {"25.5 answered -110", "LedgerfoldValidate", 1, "replaces an earlier version"},
    {"26.9 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},
    {"27.0 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},
    {"30.1 answered -110", "RemoveOrphanLocks", 1, "replaces an earlier version"},
    {"30.1 answered -110", "LoginProc", 1, "replaces an earlier version"},
    {"37.3 answered -110", "LoginProc", 1, "replaces an earlier version"},
    {"37.3 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},
    {"37.4 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},
    {"39.4 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},
    {"39.5 answered -110", "GetFileMetaData", 1, "replaces an earlier version"},

    // Releases 20.0 to 23.0
    {"44.2 answered -110", "I_OLB_ALIASES", 1, "step 39.7 has created the table"},
    {"59.4 swallowed -143", "reset_pin_key", 2, "step 39.3 has renamed both columns"},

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
