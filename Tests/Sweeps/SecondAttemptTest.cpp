// A failed upgrade leaves the start version in the file, so the next attempt repeats the steps that had run. It must
// end with the same rows and the same schema as an upgrade that nothing interrupted.
#include "Tests/Sweeps/Contents.h"
#include "Tests/Sweeps/FilledCompany.h"
#include "Tests/Sweeps/Schema.h"
#include "Tests/Sweeps/Sweep.h"

#include <algorithm>
#include <iostream>

namespace Testing {
namespace {

// Interrupted between dropping a table and renaming its copy, an upgrade cannot get past an older step that alters the
// table. It stops with an error that names the table, and the rows are safe in the copy.
struct Stop {
    const char* table;
    const char* step;
};

constexpr Stop kStops[] = {
    {"es_paycheck_header", "1.1"},
    {"es_liability_adjust_lineitem", "8.0"},
    {"abmc_time_activity", "8.1"},
    {"es_paycheck_lineitem", "8.2"},
};

// The settings are told apart by their names. Their numbers also count the rows that a rebuild adds for a while.
// How the attempts of one test ended, reported for the record.
struct Attempts {
    int completed = 0;
    int stopped = 0;
} g_attempts;

Texts SettingsOf(Company& company) {
    return company.Rows("SELECT sysinfo_name, sysinfo_value FROM cf_sysinfo ORDER BY sysinfo_name");
}

Contents ContentsButSettings(Company& company) {
    Contents contents = ContentsOf(company);
    std::erase_if(contents, [](const TableContents& table) { return table.table->name == "cf_sysinfo"; });
    return contents;
}

std::vector<const Step*> StepsDueFrom(SchemaVersion version) {
    std::vector<const Step*> due;
    for (const Step& step : AllSteps()) {
        if (step.IsFixed() || step.entry.version > version)
            due.push_back(&step);
    }
    return due;
}

// Knows what an upgrade makes of a company when nothing interrupts it.
class Referee {
public:
    // Timestamps later than `start` only tell when an upgrade ran.
    explicit Referee(Company company, StandIn::Sql::Value start = StandIn::Sql::CurrentTimestamp())
        : m_start(std::move(start)) {
        m_from = "from " + company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'SchemaVersion'");
        const Outcome outcome = company.Upgrade();
        EXPECT_TRUE(outcome.status.Succeeded()) << m_from << ": " << Describe(outcome);
        m_schema = SchemaOf(company);
        m_contents = ContentsButSettings(company);
        m_settings = SettingsOf(company);
    }

    void TryAgain(Company interrupted, const std::string& when) const {
        const std::string where = m_from + ", interrupted " + when;
        const Outcome outcome = interrupted.Upgrade();
        if (outcome.status.Failed()) {
            ++g_attempts.stopped;
            ExpectKnownStop(interrupted, outcome, where);
            return;
        }
        ++g_attempts.completed;
        ExpectSameAsUninterrupted(interrupted, where);
    }

private:
    void ExpectSameAsUninterrupted(Company& interrupted, const std::string& where) const {
        Texts findings = Differences(m_schema, SchemaOf(interrupted));
        for (const std::string& change : Changes(m_contents, ContentsButSettings(interrupted), m_start))
            findings.push_back(change);
        ExpectNone(findings, where);
        EXPECT_EQ(SettingsOf(interrupted), m_settings) << where;
    }

    // Once the copy has its name back, as Docs/Failure.md tells the administrator, the next attempt completes.
    void ExpectKnownStop(Company& company, const Outcome& outcome, const std::string& where) const {
        const auto stop = std::ranges::find(kStops, outcome.statements.back().step, &Stop::step);
        ASSERT_TRUE(stop != std::end(kStops) && Matches(where, "* in 55.1 *")) << where << ": " << Describe(outcome);
        const std::string table = stop->table;
        EXPECT_EQ(outcome.statements.back().message, "Table '" + table + "' not found");
        const auto whole = std::ranges::find(m_contents, table, [](const TableContents& t) { return t.table->name; });
        EXPECT_EQ(company.Rows("SELECT * FROM _" + table + "_tmp").size(), whole->rows.size());

        company.Execute("ALTER TABLE _" + table + "_tmp RENAME " + table);
        const Outcome repaired = company.Upgrade();
        ASSERT_TRUE(repaired.status.Succeeded()) << where << ", renamed back: " << Describe(repaired);
        ExpectSameAsUninterrupted(company, where + ", renamed back");
    }

    StandIn::Sql::Value m_start;
    std::string m_from;
    Schema m_schema;
    Contents m_contents;
    Texts m_settings;
};

class SecondAttempt : public Sweep {
protected:
    void SetUp() override { g_attempts = {}; }
    void TearDown() override {
        std::cout << "Second attempts: " << g_attempts.completed << " completed, " << g_attempts.stopped
                  << " stopped with a known error\n";
    }

    // The server commits in the middle of steps and even of statements, and a crash leaves what it has committed.
    // Runs the step and keeps the database as it stood at each commit of this shard's share.
    std::vector<std::pair<int, StandIn::Sql::Database>> CrashesIn(Company& company, const Step& step) {
        std::vector<std::pair<int, StandIn::Sql::Database>> crashed;
        int commits = 0;
        company.Database().ObserveCommits([&] {
            ++commits;
            if (IsMyCommit())
                crashed.emplace_back(commits, company.Database().Clone());
        });
        company.Run(step.id);
        company.Database().ObserveCommits({});
        return crashed;
    }

    void TryEach(std::vector<std::pair<int, StandIn::Sql::Database>> crashed, const Step& step,
                 const Referee& referee) {
        for (auto& [commit, database] : crashed)
            referee.TryAgain(Company(std::move(database)), "in " + step.id + " at commit " + std::to_string(commit));
    }

private:
    // Without SWEEP_ALL one commit in 16 is taken. The taken ones are dealt out in runs, so that a step's commits
    // mostly fall to one shard, which then upgrades its start without interruption only once.
    bool IsMyCommit() {
        constexpr int kSampled = 16;
        constexpr int kRun = 8;
        if (!SweepingAll() && m_commits++ % kSampled != 3)
            return false;
        return m_taken++ / kRun % kShards == GetParam();
    }

    int m_commits = 0;
    int m_taken = 0;
};

TEST_P(SecondAttempt, FromTheOldestVersionAfterEachStep) {
    Company company = FilledCompany();
    const Referee referee(company.Copy());
    for (const Step& step : AllSteps()) {
        company.Run(step.id);
        if (IsTaken(step) && IsMyTurn())
            referee.TryAgain(company.Copy(), "after " + step.id);
    }
}

// Only a file that starts later has rows in the tables that steps create.
TEST_P(SecondAttempt, FromEachVersionAfterItsFirstStepAndItsLast) {
    FilledCompanies companies;
    for (const SchemaVersion version : StartVersions()) {
        Company company = companies.At(version);
        const Referee referee(company.Copy());
        const std::vector<const Step*> due = StepsDueFrom(version);
        const auto first = std::ranges::find_if_not(due, &Step::IsFixed);
        for (const Step* step : due) {
            company.Run(step->id);
            if ((first != due.end() && step == *first) || step == due.back())
                referee.TryAgain(company.Copy(), "after " + step->id);
        }
    }
}

TEST_P(SecondAttempt, FromTheOldestVersionAtEachCommit) {
    Company company = FilledCompany();
    const Referee referee(company.Copy());
    for (const Step& step : AllSteps())
        TryEach(CrashesIn(company, step), step, referee);
}

// The steps in the order of their versions, each from a file stamped with the version before it.
TEST_P(SecondAttempt, FromTheVersionBeforeAtEachCommit) {
    std::vector<const Step*> steps;
    for (const Step& step : AllSteps())
        steps.push_back(&step);
    std::ranges::stable_sort(steps, {}, [](const Step* step) { return step->entry.version; });

    FilledCompanies companies;
    for (const Step* step : steps) {
        const SchemaVersion from = step->IsFixed() ? step->entry.version : step->entry.version - 1;
        Company company = companies.At(from);
        Company start = company.Copy();
        StandIn::Sql::Value now = StandIn::Sql::CurrentTimestamp();
        for (const Step* due : StepsDueFrom(from)) {
            if (due == step)
                break;
            company.Run(due->id);
        }
        auto crashed = CrashesIn(company, *step);
        if (!crashed.empty())
            TryEach(std::move(crashed), *step, Referee(std::move(start), std::move(now)));
    }
}

INSTANTIATE_SWEEP(SecondAttempt);

} // namespace
} // namespace Testing
