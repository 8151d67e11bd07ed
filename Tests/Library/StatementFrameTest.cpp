// The frame of the incremental and fixed steps, and its statement check.
#include "StatementFrame.h"
#include "Tests/Support/Scripted.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFirst[] = {"on", "e"};
constexpr const char* kSecond[] = {"two"};
constexpr ::Sql::Text kStatements[] = {{kFirst}, {kSecond}};

struct Framed : Scripted {
    Util::Status RunFrame() { return RunStatements(state, {"Name", kStatements, false}, &file.transaction, &progress); }

    FrameState state;
};

TEST(StatementFrame, SendsEachStatementOnceCommitsAndCountsOnAcrossSteps) {
    Framed run;
    EXPECT_TRUE(run.RunFrame().Succeeded());
    EXPECT_THAT(run.Sent(), ElementsAre("one", "two", "COMMIT"));
    EXPECT_THAT(run.progress.advances, ElementsAre(1, 1));
    EXPECT_THAT(run.Log(), ElementsAre("S2S Name: Starting update function ...", "S2S : step 1 completed",
                                       "S2S : step 2 completed", "S2S Name: Finishing update function ..."));
    run.RunFrame();
    EXPECT_EQ(run.Log()[5], "S2S : step 3 completed");
}

TEST(StatementFrame, SkipsWorkAlreadyDoneAndStatementsThatFindNoRow) {
    for (const int code : {-110, -111, -112, -118, -141, -143, -145, -193, -265, -312, -772, 100}) {
        Framed run;
        run.Answer({code});
        EXPECT_TRUE(run.RunFrame().Succeeded()) << code;
        EXPECT_EQ(run.Log()[1], "S2S : step 1 skipped");
        EXPECT_THAT(run.Sent(), ElementsAre("one", "two", "COMMIT"));
        EXPECT_THAT(run.Reported(), IsEmpty());
    }
}

TEST(StatementFrame, AnyOtherCodeIsReportedAndFailsTheStepWithoutACommit) {
    for (const auto& [code, notify] : {std::pair{-131, false}, {-183, true}, {101, false}}) {
        Framed run;
        run.Answer({code});
        if (notify)
            run.host.errorHandlerAnswer = DBMgr::ErrorHandlerCodes::NotifyTransaction;
        EXPECT_TRUE(run.RunFrame().Failed());
        EXPECT_THAT(run.Sent(), ElementsAre("one"));
        ASSERT_THAT(run.Reported(), ElementsAre(code));
        EXPECT_EQ(run.host.reports[0].source, "CheckConditionFailed");
        EXPECT_EQ(run.host.reports[0].file, "StatementFrame");
        EXPECT_EQ(run.host.reports[0].message, "Scripted answer " + std::to_string(code));
        EXPECT_EQ(run.Called("OnSqlError"), notify);
        EXPECT_THAT(run.Log(),
                    ElementsAre("S2S Name: Starting update function ...", "S2S Name: Finishing update function ..."));
    }
}

TEST(StatementFrame, AFailedCommitFailsTheStepWithoutAReport) {
    for (const int code : {-194, -110, 100}) {
        Framed run;
        run.Answer({0, 0, code});
        EXPECT_TRUE(run.RunFrame().Failed());
        EXPECT_THAT(run.Reported(), IsEmpty());
    }
}

TEST(StatementFrame, EachModuleChecksTheClientsVersionOnce) {
    Scripted run("43.0");
    Texts checkers;
    run.host.onCall = [&](const std::string& call) {
        if (call == "db_verify_version_17")
            checkers.push_back(FindStep(run.host.CurrentStep()).id);
    };
    run.Upgrade();
    EXPECT_THAT(checkers, ElementsAre("cleanup", "43.1", "create"));
    EXPECT_THAT(run.Log(), testing::Contains("S2S NOT_A_REAL_VERSION: Starting update function ..."));
}

} // namespace
} // namespace Testing
