// The frame of the legacy steps in each of its variations, and the SQL helpers behind it.
#include "Legacy/LegacyStep.h"
#include "Tests/Support/Scripted.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Kind = DMSchemaUpgrade::StoredObjectType;
using Body = std::function<void(LegacyStep&)>;
using Codes = std::vector<int>;

Util::Status RunBody(Scripted& run, const Body& body, Frame frame = {}) {
    LegacyStep step(&run.file.transaction, &run.progress, "T", frame);
    body(step);
    return step.Finish();
}

// The statement lines, without the tag, joined by "|".
std::string StatementLines(const Scripted& run) {
    std::string joined;
    const Texts log = run.Log();
    for (std::size_t line = 1; line + 1 < log.size(); ++line)
        joined += (line > 1 ? "|" : "") + log[line].substr(std::string("S2S T: ").size());
    return joined;
}

struct Case {
    Body body;
    Codes answers;
    bool succeeds;
    std::size_t calls;
    const char* lines;
    Codes reported;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
        Scripted run;
        run.Answer(c.answers);
        EXPECT_EQ(RunBody(run, c.body).Succeeded(), c.succeeds);
        EXPECT_EQ(run.Sent().size(), c.calls);
        EXPECT_EQ(StatementLines(run), c.lines);
        EXPECT_EQ(run.Reported(), c.reported);
    }
}

TEST(LegacyFrame, JudgesItsOwnStatementsByTheirRuleAndReportsEveryError) {
    const auto send = [](Rule rule) -> Body {
        return [rule](LegacyStep& step) {
            step.Send("a", rule);
            step.Send("b");
        };
    };
    const auto pair = [](PairLog log, std::optional<Repair> repair = std::nullopt) -> Body {
        return [=](LegacyStep& step) {
            step.SendPair("a", Skip(kTableNotFound, kAlreadyExists), "b", kExact, log, repair);
        };
    };
    const Body lock = [](LegacyStep& step) { step.LockAndSend("lock", "index", Skip(kIndexExists)); };
    const Body create = [](LegacyStep& step) { step.CreateTable("t", "c int"); };
    Check({
        {send(kExact), {}, true, 2, "step 1   completed|step 2   completed", {}},
        {send(kExact), {100}, false, 1, "", {}},
        {send(kExact), {-110}, false, 1, "", {-110}},
        {send(Skip(-141, -110)), {-110}, true, 2, "step 1   skipped|step 2   completed", {-110}},
        {send(Skip(100)), {100}, true, 2, "step 1   skipped|step 2   completed", {}},
        {send(kExact.OrWarning()), {100}, true, 2, "step 1   completed|step 2   completed", {}},
        {send(kExact.WithNullCheck()), {-195}, false, 1, "null values discovered in 1 step", {-195}},
        {pair(PairLog::Once), {}, true, 2, "step 1   completed", {}},
        {pair(PairLog::Each), {}, true, 2, "step 1   completed|step 1   completed", {}},
        {pair(PairLog::WithFollowUp), {}, true, 2, "step 1   completed|step 1.A completed", {}},
        {pair(PairLog::Once), {-110}, true, 1, "step 1   skipped", {-110}},
        // An earlier attempt may have stopped after the first: what exists can still get the second.
        {pair(PairLog::Once, Always()), {-110}, true, 2, "step 1   skipped|step 1   completed", {-110}},
        {pair(PairLog::WithFollowUp, Always()), {-110}, true, 2, "step 1   skipped|step 1.A completed", {-110}},
        {pair(PairLog::Once, Always()), {-141}, true, 1, "step 1   skipped", {-141}},
        {pair(PairLog::Once, Always()), {-110, -121}, false, 2, "step 1   skipped", {-110, -121}},
        {pair(PairLog::Once), {0, -110}, false, 2, "", {-110}},
        {lock, {0, -111}, true, 2, "lock for step 1   completed|step 1   skipped", {-111}},
        {lock, {-111}, false, 1, "", {-111}},
        {create, {}, true, 3, "step 1   completed|step 1.A completed", {}},
        // Whether a table that exists gets its grants again depends on its comment, which this server does not know.
        {create, {-110}, true, 2, "step 1   skipped", {-110}},
        {create, {0, 0, -121}, false, 3, "step 1   completed", {-121}},
    });
}

TEST(LegacyFrame, ClosesInEachOfItsVariations) {
    const Body body = [](LegacyStep& step) { step.Send("a", Skip(kAlreadyExists)); };
    const Frame both{.commits = true, .rollsBack = true};
    const std::tuple<Frame, Codes, bool, Texts, long> cases[] = {
        {{}, {-110}, true, {"a"}, -110},
        {{}, {-131}, false, {"a"}, -131},
        {{.commits = true}, {-131}, false, {"a"}, -131},
        {both, {-110}, true, {"a", "COMMIT"}, 0},
        {both, {-131}, false, {"a", "ROLLBACK"}, -131},
        {both, {0, 104}, false, {"a", "COMMIT", "ROLLBACK"}, 104},
    };
    for (const auto& [frame, answers, succeeds, sent, endCode] : cases) {
        Scripted run;
        run.Answer(answers);
        EXPECT_EQ(RunBody(run, body, frame).Succeeded(), succeeds);
        EXPECT_EQ(run.Sent(), sent);
        EXPECT_EQ(run.file.transaction.endStepCode, endCode);
        EXPECT_THAT(run.progress.advances, ElementsAre(1, 0));
        EXPECT_THAT(run.Log().back(), EndsWith(succeeds ? "status: successful." : "status: errors occurred."));
    }

    for (const auto& [spacing, first, second] :
         {std::tuple{Spacing::Blank, " ", " "}, {Spacing::Tab, "\t", "\t"}, {Spacing::Padded, "      ", "  "}}) {
        Scripted run;
        RunBody(run, [](LegacyStep&) {}, {.spacing = spacing, .advancesAtClose = false});
        EXPECT_THAT(run.Log(),
                    ElementsAre(std::string("S2S T: Starting") + first + "update process ...",
                                std::string("S2S T: Update process completed") + second + "with status: successful."));
        EXPECT_THAT(run.progress.advances, IsEmpty());
    }
}

TEST(LegacyFrame, EveryStepDoesNothingWithoutAConnection) {
    StandIn::Host host;
    StandIn::Transaction transaction(nullptr);
    Progress progress;
    for (const Step& step : AllSteps()) {
        // 17.0 never asks for the connection.
        const Util::Status expected =
            step.id == "17.0" ? Util::Status::GetSucceeded() : Util::Status::GetNullArgument();
        EXPECT_EQ(step.entry.step(&transaction, &progress).GetStatusCode(), expected.GetStatusCode()) << step.id;
    }
    EXPECT_TRUE(host.log.empty() && progress.advances.empty() && !transaction.endStepCode);
}

TEST(LegacyFrame, LooksUpTheOwnerAndRecordsTheDefaultOneWhenThereIsNone) {
    const Body inlined = [](LegacyStep& step) { step.LookUpOwner(); };
    const Body byHelper = [](LegacyStep& step) { step.GetSchemaOwner(); };
    for (const Body* body : {&inlined, &byHelper}) {
        Check({
            {*body, {}, true, 2, "step 1   skipped", {}},
            {*body, {100}, true, 4, "step 1   completed", {}},
            {*body, {100, 0, 100}, false, 3, "step 1   completed", {}},
            {*body, {100, -193}, false, 2, "", {-193}},
            {*body, {101}, false, 1, "", {}},
            {*body, {0, -194}, false, 2, "step 1   skipped", {-194}},
        });
        Scripted run;
        run.Answer({100});
        RunBody(run, *body);
        EXPECT_EQ(run.progress.advances.size(), body == &inlined ? 4 : 2);
    }
    Check({{[](LegacyStep& step) { step.LookUpOwner({.commits = false}); }, {}, true, 1, "step 1   skipped", {}}});
}

TEST(LegacyFrame, AnOwnersNameIsOneIdentifierWhateverItHolds) {
    const std::pair<const char*, std::string> cases[] = {
        {"Books_2", "Books_2"},
        {"my group", "\"my group\""},
        {"2nd", "\"2nd\""},
        {"Order", "\"Order\""},
        {"a.t (c int); drop table x --", "\"a.t (c int); drop table x --\""},
        {"a\"; drop table x; \"", "\"a\"\"; drop table x; \"\"\""}};
    for (const auto& [owner, quoted] : cases) {
        Scripted run("0.0", owner);
        RunBody(run, [](LegacyStep& step) {
            step.GetSchemaOwner();
            step.CreateTable("t", "c int");
            step.CreateTableByHelper("t", "c int");
            step.CreateOrReplaceObject(Kind::View, "v", "AS SELECT 1", FirstMade::Here);
            step.CreateOrReplaceObject(Kind::Function, "f", "()", FirstMade::Before);
        });
        const std::string userGrant = "grant INSERT, SELECT, UPDATE, DELETE on t to ZVUserGroup";
        const std::string adminGrant = "grant ALL on t to ZVAdminGroup";
        EXPECT_THAT(run.Sent(),
                    ElementsAre(testing::_, "COMMIT", "create table " + quoted + ".t (c int);", userGrant, adminGrant,
                                "CREATE TABLE " + quoted + ".t (c int);", userGrant, adminGrant,
                                "CREATE VIEW " + quoted + ".v AS SELECT 1;",
                                "grant INSERT, SELECT, UPDATE, DELETE on v to ZVUserGroup",
                                "CREATE FUNCTION " + quoted + ".f ();", "grant EXECUTE on f to ZVUserGroup"));
    }
}

TEST(SqlHelpers, ReportOnlyTheErrorsThatTheyDoNotAccept) {
    const auto execute = [](const char* text) -> Body {
        return [text](LegacyStep& step) { step.ExecuteWithSkip2(text, kAlreadyExists, kNoRow); };
    };
    const Body table = [](LegacyStep& step) {
        step.GetSchemaOwner();
        step.CreateTableByHelper("t", "c int");
    };
    const auto object = [](Kind kind, const char* body = "()", FirstMade made = FirstMade::Before) -> Body {
        return [=](LegacyStep& step) {
            step.GetSchemaOwner();
            step.CreateOrReplaceObject(kind, "p", body, made);
        };
    };
    Check({
        {execute("a"), {}, true, 1, "step 1   completed", {}},
        {execute("a"), {-110}, true, 1, "step 1   skipped", {}},
        {execute("a"), {100}, true, 1, "step 1   skipped", {}},
        {execute("a"), {101}, false, 1, "", {}},
        {execute("a"), {-141}, false, 1, "", {-141}},
        {execute(""), {}, false, 0, "", {}},
        {table, {}, true, 5, "step 1   skipped|step 2   completed|step 2.A completed", {}},
        {table, {0, 0, -110}, true, 4, "step 1   skipped|step 2   skipped", {-110}},
        {table, {0, 0, -131}, false, 3, "step 1   skipped", {-131}},
        {object(Kind::Procedure), {}, true, 4, "step 1   skipped|step 2   completed|step 2.A completed", {}},
        // An object that was there before the step keeps its grants.
        {object(Kind::Procedure),
         {0, 0, -110},
         true,
         4,
         "step 1   skipped|step 2   skipped|step 2   completed -- OBJECT UPDATED",
         {}},
        // One that the step makes first may be an earlier attempt's, cut off before its grant.
        {object(Kind::Procedure, "()", FirstMade::Here),
         {0, 0, -110},
         true,
         5,
         "step 1   skipped|step 2   skipped|step 2   completed -- OBJECT UPDATED|step 2.A completed",
         {}},
        {object(Kind::Trigger, "()", FirstMade::Here),
         {0, 0, -110},
         true,
         4,
         "step 1   skipped|step 2   skipped|step 2   completed -- OBJECT UPDATED",
         {}},
        {object(Kind::Procedure, "()", FirstMade::Here),
         {0, 0, -110, 0, -121},
         false,
         5,
         "step 1   skipped|step 2   skipped|step 2   completed -- OBJECT UPDATED",
         {-121}},
        {object(Kind::Procedure), {0, 0, -110, -110}, false, 4, "step 1   skipped|step 2   skipped", {-110}},
        {object(Kind::Procedure), {0, 0, 0, -121}, false, 4, "step 1   skipped|step 2   completed", {-121}},
        {object(Kind::Procedure, ""), {}, false, 2, "step 1   skipped", {}},
        {object(static_cast<Kind>(7)), {}, false, 2, "step 1   skipped", {}},
    });
}

TEST(SqlHelpers, LabelsAreTheirNumbers) {
    EXPECT_STREQ(kStepLabels[0], "null");
    for (std::size_t number = 1; number <= 200; ++number)
        EXPECT_EQ(kStepLabels[number], std::to_string(number));
    EXPECT_EQ(kStepLabels[201], nullptr);
}

} // namespace
} // namespace Testing
