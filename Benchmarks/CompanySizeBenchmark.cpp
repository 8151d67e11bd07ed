// A whole upgrade on the stand-in, by the number of transaction lines. Ten times the rows should take at most twelve
// times as long.
#include "Tests/Support/Company.h"

#include <benchmark/benchmark.h>

namespace {

using Testing::Company;

Testing::Texts TransactionTables(Company& company, const std::string& suffix) {
    return company.Rows("SELECT tname FROM SYS.SYSCOLUMNS WHERE cname = 'transaction_id' AND tname LIKE '%" + suffix +
                        "'");
}

long CountLines(Company& company) {
    long lines = 0;
    for (const std::string& table : TransactionTables(company, "lineitem"))
        lines += std::stol(company.Value("SELECT COUNT(*) FROM " + table));
    return lines;
}

// The sample company, with its transactions of every kind repeated under new numbers.
Company CompanyWithLines(long lines) {
    Company company = Company::At("0.0");
    const long copies = lines / CountLines(company);
    company.Execute("CREATE LOCAL TEMPORARY TABLE copies (shift INTEGER)");
    for (long copy = 1; copy <= copies; ++copy)
        company.Execute("INSERT INTO copies VALUES (" + std::to_string(copy * 10'000) + ")");
    for (const char* suffix : {"header", "lineitem"}) {
        for (const std::string& table : TransactionTables(company, suffix)) {
            const std::string values = company.Value(R"(
                SELECT LIST('"' || cname || '"' ||
                            IF cname IN ('transaction_id', 'target_id', 'next_target_id') THEN ' + shift' ELSE '' ENDIF
                            ORDER BY colno)
                  FROM SYS.SYSCOLUMNS
                 WHERE tname = ')" + table + "'");
            company.Execute("INSERT INTO " + table + " SELECT " + values + " FROM " + table + ", copies");
        }
    }
    return company.Copy();
}

void UpgradeCompany(benchmark::State& state) {
    Company original = CompanyWithLines(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Company company = original.Copy();
        state.ResumeTiming();
        if (company.Upgrade().status.Failed())
            state.SkipWithError("the upgrade failed");
    }
    state.counters["lines"] = static_cast<double>(CountLines(original));
}

BENCHMARK(UpgradeCompany)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

} // namespace
