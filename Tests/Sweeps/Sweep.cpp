/*
 * Selects the steps and start versions that sweeps run, and filters and reports their findings.
 * IsTaken thins out the steps, and StartVersions deals the versions of those left to the shards.
 * Explain strikes known findings, and ExpectNone fails on the rest.
 */
#include "Tests/Sweeps/Sweep.h"

#include <cstdlib>
#include <fnmatch.h>
#include <map>
#include <regex>
#include <set>

namespace Testing {
namespace {

// A step's name holds its release as three digits; the fixed steps count as one release.
std::set<const Step*> LastStepOfEachRelease() {
    const std::regex digits("[0-9]{3}");
    std::map<std::string, const Step*> byRelease;
    for (const Step& step : AllSteps()) {
        std::smatch release;
        std::regex_search(step.name, release, digits);
        // Later steps overwrite earlier ones, so the last in the order of AllSteps stays. Names
        // without three digits in a row share the empty key.
        byRelease[release.str()] = &step;
    }
    std::set<const Step*> steps;
    for (const auto& [release, step] : byRelease)
        steps.insert(step);
    return steps;
}

} // namespace

bool SweepingAll() {
    return std::getenv("SWEEP_ALL") != nullptr;
}

bool IsTaken(const Step& step) {
    static const std::set<const Step*> last = LastStepOfEachRelease();
    // Compared by address, so a copy of a step is not found.
    return SweepingAll() || last.contains(&step);
}

std::vector<SchemaVersion> Sweep::StartVersions() {
    std::set<SchemaVersion> all = {0};
    for (const Step& step : AllSteps()) {
        if (IsTaken(step))
            all.insert(step.entry.version);
    }
    std::vector<SchemaVersion> mine;
    for (const SchemaVersion version : all) {
        // Asked once duplicates are merged, so the shards count the same list: from a fresh
        // counter, shard 3 takes indexes 3, 11, 19.
        if (IsMyTurn())
            mine.push_back(version);
    }
    return mine;
}

bool Matches(const std::string& text, const char* pattern) {
    return fnmatch(pattern, text.c_str(), FNM_EXTMATCH | FNM_CASEFOLD) == 0;
}

bool Explain(Texts& findings, const char* pattern) {
    return std::erase_if(findings, [&](const std::string& finding) { return Matches(finding, pattern); }) > 0;
}

void ExpectNone(const Texts& findings, const std::string& where) {
    // Limits only the output: 55 findings print 40 lines but are counted as 55.
    constexpr std::size_t kShown = 40;
    std::string lines;
    for (std::size_t at = 0; at < std::min(findings.size(), kShown); ++at)
        lines += "\n" + where + ": " + findings[at].substr(0, 400);
    if (!findings.empty())
        ADD_FAILURE() << findings.size() << " without a reason:" << lines;
}

} // namespace Testing
