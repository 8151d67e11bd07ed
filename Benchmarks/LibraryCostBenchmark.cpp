// The library's own cost for a whole upgrade from 0.0, against a client and a log that do nothing. It should be at most
// 5 times that of copying the same statements and formatting the same log lines, with under 2 MB of heap at its peak.
#include "Client/EmbeddedSql.h"
#include "StandIn/Host/FileManager.h"
#include "StandIn/Host/Host.h"
#include "upgradeengine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>

namespace {

using Texts = std::vector<std::string>;

[[maybe_unused]] const int g_passwordSet = setenv("ZV_BACKUP_PASSWORD", "eleven-long", 1);

Texts* g_statements = nullptr; // while set, it gets what the client is sent

struct Heap {
    bool watched = false;
    std::int64_t bytes = 0;
    std::int64_t peak = 0;

    void* Count(void* block, int sign) {
        if (watched) {
            bytes += sign * static_cast<std::int64_t>(malloc_usable_size(block));
            peak = std::max(peak, bytes);
        }
        return block;
    }
} g_heap;

void Accept(SQLCA* sqlca, const char* text = nullptr) {
    sqlca->sqlcode = 0;
    if (g_statements != nullptr && text != nullptr)
        g_statements->emplace_back(text);
}

bool Upgrade(Texts* log = nullptr) {
    StandIn::Host host;
    host.onLog = nullptr;
    if (log != nullptr)
        host.onLog = [log](const StandIn::LogLine& line) { log->push_back(line.text); };
    SQLCA sqlca{};
    StandIn::FileManager file(&sqlca);
    UpdateInfoTag info{};
    return std::unique_ptr<IUpgradeEngine>(CreateUpgradeEngine())->Upgrade(&file, 3400, &info, nullptr).Succeeded();
}

void WholeUpgrade(benchmark::State& state) {
    g_heap = {.watched = true};
    const bool succeeded = Upgrade();
    g_heap.watched = false;
    if (!succeeded)
        state.SkipWithError("the upgrade failed");
    for (auto _ : state)
        Upgrade();
    state.counters["peak_heap_bytes"] = static_cast<double>(g_heap.peak);
}

// Each line is formatted from one argument, which is the least that it can cost.
void CopyAndFormatDirectly(benchmark::State& state) {
    Texts statements, log;
    g_statements = &statements;
    Upgrade(&log);
    g_statements = nullptr;

    const char* format = "%s";
    benchmark::DoNotOptimize(format);
    for (auto _ : state) {
        std::string copy;
        for (const std::string& statement : statements)
            benchmark::DoNotOptimize(copy.assign(statement.c_str()).data());
        char line[1024];
        for (const std::string& text : log)
            benchmark::DoNotOptimize(std::snprintf(line, sizeof line, format, text.c_str()));
    }
    state.counters["statements"] = static_cast<double>(statements.size());
    state.counters["log_lines"] = static_cast<double>(log.size());
}

BENCHMARK(WholeUpgrade)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyAndFormatDirectly)->Unit(benchmark::kMicrosecond);

} // namespace

// These take the place of the stand-in client's functions, and of the C library's allocator.
// clang-format off
extern "C" {

int db_verify_version_17() { return 1; }
void dbpp_execute_imm(SQLCA* sqlca, const char* text, int) { Accept(sqlca, text); }
void dbpp_setoption(SQLCA* sqlca, const char*, const char*, const char*) { Accept(sqlca); }
void dbpp_commit(SQLCA* sqlca, int) { Accept(sqlca); }
void dbpp_rollback(SQLCA* sqlca, int) { Accept(sqlca); }
void dbpp_prepare_describe_16(SQLCA* sqlca, const char*, const char*, std::int16_t*, const char* text, SQLDA*, SQLDA*,
                              int, int, int) { Accept(sqlca, text); }
void dbpp_open(SQLCA* sqlca, const char*, const char*, const char*, std::int16_t*, SQLDA*, int, int, int) { Accept(sqlca); }
void dbpp_fetch(SQLCA* sqlca, const char*, int, int, SQLDA*, int, int) { sqlca->sqlcode = 100; }
void dbpp_close(SQLCA* sqlca, const char*) { Accept(sqlca); }
void dbpp_dropstmt(SQLCA* sqlca, const char*, const char*, std::int16_t*) { Accept(sqlca); }
char* sqlerror_message(SQLCA*, char* buffer, int) { return buffer; }

// Counts stay 0; the only text that is read is the owner's name.
void dbpp_prepare_exec_drop(SQLCA* sqlca, const char* text, SQLDA*, SQLDA* output) {
    if (output != nullptr && output->sqlvar[0].sqltype == DT_STRING)
        std::strcpy(static_cast<char*>(output->sqlvar[0].sqldata), "ZVAdminGroup");
    Accept(sqlca, text);
}

void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept { return g_heap.Count(__libc_malloc(size), 1); }
void* realloc(void* block, std::size_t size) noexcept { return g_heap.Count(__libc_realloc(g_heap.Count(block, -1), size), 1); }
void free(void* block) noexcept { __libc_free(g_heap.Count(block, -1)); }
}
// clang-format on
