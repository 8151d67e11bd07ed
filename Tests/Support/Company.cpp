/*
 * Builds sample companies at a wanted schema version, runs upgrade steps or plain SQL on them, and
 * records what the statements answered. Requests for a version end in a process-wide cache that
 * hands out copies, so a test may alter its company without spoiling another's. Try, Run and
 * Upgrade share Observe, which hooks the file's client while the work runs and gathers an Outcome.
 * Execute, Code, Rows and Value go to the connection directly and so leave no Outcome.
 */
#include "Tests/Support/Company.h"

#include "upgradeengine.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Testing {
namespace {

namespace Server = StandIn::Sql;

// Line breaks become spaces before runs of spaces shrink to one, so "a\n  b" reads "a b". The cut
// at 140 characters comes last and therefore counts the shortened text.
std::string Brief(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return text.substr(0, 140);
}

// Quotes just the last error, the one nearest to the point where the work gave up.
void Require(const Outcome& outcome, const std::string& what) {
    if (outcome.status.Succeeded())
        return;
    const Texts errors = outcome.Errors();
    throw std::runtime_error(what + ": " + outcome.status.GetText() + (errors.empty() ? "" : "; " + errors.back()));
}

// Hands the result back, so that a call can be checked and used in one expression.
Server::Result Require(Server::Result result, const std::string& sql) {
    if (result.Failed())
        throw std::runtime_error("SQLCODE " + std::to_string(result.code) + " " + result.message + ": " + Brief(sql));
    return result;
}

// Building a company takes far longer than copying one.
Company Cached(const std::string& key, const std::function<Company()>& build) {
    // Lives as long as the process. build() runs before its entry is added, so it may call Cached
    // itself, as UpTo does for the baseline, and a build that throws leaves no entry behind.
    static std::map<std::string, Company> built;
    if (!built.contains(key))
        built.emplace(key, build());
    return built.at(key).Copy();
}

} // namespace

std::vector<int> Outcome::Codes() const {
    std::vector<int> codes;
    for (const SentStatement& statement : statements)
        codes.push_back(statement.code);
    return codes;
}

Texts Outcome::Errors() const {
    Texts errors;
    for (const SentStatement& statement : statements) {
        // Step "88.0" answering -141 with message "m" gives "88.0 answered -141 (m): " and the
        // shortened statement.
        const auto add = [&](const char* how, int code, const std::string& message) {
            errors.push_back(statement.step + how + std::to_string(code) + " (" + message +
                             "):" + Brief(" " + statement.text));
        };
        for (const Server::SwallowedError& error : statement.swallowed)
            add(" swallowed ", error.code, error.message);
        // Positive codes do not count as errors here, though Codes() lists them.
        if (statement.code < 0)
            add(" answered ", statement.code, statement.message);
    }
    return errors;
}

Company Company::At(const std::string& version) {
    return UpTo(StandIn::ParseVersion(version).value());
}

Company Company::Before(const std::string& version) {
    // One less than the version is a mere bound for the `<=` in UpTo. It need not be the version
    // of a step.
    return UpTo(StandIn::ParseVersion(version).value() - 1);
}

Company Company::UpTo(SchemaVersion version) {
    if (version == 0)
        return Cached("0.0", [] { return Company(StandIn::NewCompany()); });
    return Cached(StandIn::VersionText(version), [&] {
        Company company = UpTo(0);
        // The highest version that was run, which is what gets stamped. A bound that falls between
        // two steps is thus not stamped itself.
        SchemaVersion reached = 0;
        for (const Step& step : AllSteps()) {
            // The fixed steps "cleanup" and "create" belong to a whole upgrade and are left out
            // here.
            if (!step.IsFixed() && step.entry.version <= version) {
                company.Run(step.id);
                reached = std::max(reached, step.entry.version);
            }
        }
        company.Stamp(reached);
        return company;
    });
}

Company Company::Upgraded() {
    return Cached("upgraded", [] {
        Company company = UpTo(0);
        Require(company.Upgrade(), "upgrade");
        return company;
    });
}

Company::Company(Server::Database database)
    : m_database(std::move(database)), m_file(std::make_unique<StandIn::CompanyFile>(m_database)) {}

Company Company::Copy() {
    Require(Connection().Commit(), "COMMIT");
    return Company(m_database.Clone());
}

void Company::Stamp(SchemaVersion version) {
    m_file->Store("SchemaVersion", StandIn::VersionText(version));
}

Outcome Company::Observe(Interceptor intercept, const std::function<Util::Status()>& work) {
    Outcome outcome;
    StandIn::Host host;
    host.onLog = [&](const StandIn::LogLine& line) { outcome.log.push_back(line.text); };
    const Step* step = AllSteps().data();
    // The first name is looked for from the start of the table, later ones from the entry after
    // the last match. A name that stands twice so gets its second entry the second time. The
    // search has no end check: names must be in the table and arrive in its order.
    host.onStep = [&, first = true](const char* name) mutable {
        // Searches on from the last step, since one step stands twice in the tables.
        for (step += std::exchange(first, false) ? 0 : 1; step->name != name;)
            ++step;
    };
    // Errors left over from earlier work would otherwise be charged to the first statement.
    m_database.SwallowedErrors().clear();
    m_file->client.intercept = std::move(intercept);
    m_file->client.onCall = [&](const StandIn::CallRecord& call) {
        // Taking the swallowed errors also empties the list, so a statement carries those since
        // the statement before it.
        if (call.executes)
            outcome.statements.push_back(
                {step->id, call.text, call.code, call.message, std::exchange(m_database.SwallowedErrors(), {})});
    };
    outcome.status = work();
    outcome.ticks = host.dialog.ticks;
    outcome.reports = host.reports;
    // Both hooks must go, since onCall refers to locals that end with this call.
    m_file->client.intercept = nullptr;
    m_file->client.onCall = nullptr;
    return outcome;
}

Outcome Company::Try(const std::string& step, Interceptor intercept) {
    Progress progress;
    Outcome outcome =
        Observe(std::move(intercept), [&] { return FindStep(step).entry.step(&m_file->transaction, &progress); });
    // Replaces the host dialog's count, because a step run singly reports to this callback
    // instead.
    outcome.ticks = progress.Ticks();
    return outcome;
}

Outcome Company::Run(const std::string& step) {
    Outcome outcome = Try(step);
    Require(outcome, "step " + step);
    return outcome;
}

Outcome Company::Upgrade(Interceptor intercept) {
    // Opened afresh, as the product would, so that the stamps are read again.
    Require(Connection().Commit(), "COMMIT");
    m_file = std::make_unique<StandIn::CompanyFile>(m_database);
    return Observe(std::move(intercept), [&] {
        UpdateInfoTag info{};
        return std::unique_ptr<IUpgradeEngine>(CreateUpgradeEngine())->Upgrade(m_file.get(), 3400, &info, nullptr);
    });
}

void Company::Execute(const std::string& script) {
    // The added "go" sends the last batch even when the script does not end in one. Blank lines
    // are dropped, and an empty batch is not sent. The separator may be indented but must be lower
    // case with nothing after it.
    std::istringstream lines(script + "\ngo");
    std::string statement;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == line.npos)
            continue;
        if (line.substr(indent) != "go")
            statement += line + '\n';
        else if (const std::string sql = std::exchange(statement, {}); !sql.empty())
            Require(Connection().Execute(sql), sql);
    }
}

int Company::Code(const std::string& sql) {
    // Does not throw on an error code, for statements that are meant to fail.
    return Connection().Execute(sql).code;
}

Texts Company::Rows(const std::string& sql) {
    return RowsOf(Require(Connection().Execute(sql), sql));
}

std::string Company::Value(const std::string& sql) {
    const Texts rows = Rows(sql);
    // No row is as wrong as several.
    if (rows.size() != 1)
        throw std::runtime_error(std::to_string(rows.size()) + " rows from: " + Brief(sql));
    return rows[0];
}

Texts RowsOf(const Server::Result& result) {
    // A statement without a result set throws, whereas an empty result set gives an empty list.
    if (Require(result, "query").resultSets.empty())
        throw std::runtime_error("no result set");
    Texts rows;
    for (const Server::Row& row : result.resultSets.front().rows) {
        std::string text;
        for (const Server::Value& value : row)
            text += (&value == row.data() ? "" : "|") + StandIn::Display(value);
        rows.push_back(text);
    }
    return rows;
}

std::string Describe(const Outcome& outcome) {
    const Texts errors = outcome.Errors();
    return outcome.status.GetText() + (errors.empty() ? "" : "; " + errors.back());
}

} // namespace Testing
