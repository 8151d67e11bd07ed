// Building a 150,000-character statement from short lines. Util::TString should cost at most 1.5 times std::string.
#include "Util/TString.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (std::size_t total = 0; total < 150'000; total += lines.back().size())
        lines.push_back("\n    h.column_" + std::to_string(total) + std::string(total % 23, ' ') + " AS Name,");
    return lines;
}

template <class String>
void BuildStatement(benchmark::State& state) {
    const std::vector<std::string> lines = Lines();
    for (auto _ : state) {
        String statement;
        for (const std::string& line : lines)
            statement += line.c_str();
        benchmark::DoNotOptimize(statement.c_str());
    }
}

BENCHMARK(BuildStatement<Util::TString>);
BENCHMARK(BuildStatement<std::string>);

} // namespace
