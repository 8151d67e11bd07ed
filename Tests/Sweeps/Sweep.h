// What the sweeps share: which cases a test takes, and the lists of findings that have a reason.
#pragma once

#include "Tests/Support/Company.h"

#include <gtest/gtest.h>

namespace Testing {

// Whether SWEEP_ALL is set. Without it a sweep takes one step of each release, the last.
bool SweepingAll();
bool IsTaken(const Step& step);

// Each test of this fixture runs as several shards, which CTest spreads over the cores.
class Sweep : public testing::TestWithParam<int> {
public:
    static constexpr int kShards = 8;

protected:
    // Deals the cases out in turn: ask once for each.
    bool IsMyTurn() { return m_cases++ % kShards == GetParam(); }

    // This shard's share of the versions that a file can start from, ascending.
    std::vector<SchemaVersion> StartVersions();

private:
    int m_cases = 0;
};

#define INSTANTIATE_SWEEP(fixture) INSTANTIATE_TEST_SUITE_P(, fixture, testing::Range(0, Sweep::kShards))

// `pattern` is a shell wildcard, in which @(a|b) stands for a or b.
bool Matches(const std::string& text, const char* pattern);

// Removes the findings that match. False if there were none.
bool Explain(Texts& findings, const char* pattern);

// Fails the test if there are any.
void ExpectNone(const Texts& findings, const std::string& where);

} // namespace Testing
