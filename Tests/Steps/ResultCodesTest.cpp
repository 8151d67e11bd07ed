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
    {"10.8 answered -145", "delete foreign key", 8, "no step creates these keys"},
    {"10.8 answered -143", "purchase_tax_code_id", 1, "no step creates this column"},
    {"18.1 answered -143", "abmc_ar_credit_card_payment drop", 3, "17.3 gave these columns to the accounts instead"},
    {"25.1 answered -143", "rename abm_id_ ", 1, "the column had the other of its two old names"},
    {"26.10 answered -110", "abmc_customer_total_balance", 1, "26.2 created the view, which is then altered"},
    {"38.0 answered -111", "abmc_customer_internal add unique", 1, "37.0 sent the same statement"},
    {"38.1 answered -110", "is_shown_in_home_currency_bool", 1, "the step has already run as 36.2"},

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
