// The schema changes of a whole upgrade, on the stand-in and by SQLite's own ALTER TABLE.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "StandIn/Server/Catalog/Sqlite.h"
#include "StandIn/Server/Database.h"

namespace {

using Script = std::vector<std::string>;

constexpr int kTables = 350;
constexpr int kFirstColumns = 20;
constexpr int kAddedColumns = 3000;
constexpr int kRenames = 300;
constexpr int kTypeChanges = 100;

std::string TableName(int number) {
    return "t" + std::to_string(number % kTables);
}

std::string CreateTable(const std::string& name, const std::string& amountType, const std::string& moreColumns = {}) {
    std::string sql = "CREATE TABLE " + name + " (id INTEGER PRIMARY KEY, amount " + amountType;
    for (int column = 2; column < kFirstColumns; ++column)
        sql += ", c" + std::to_string(column) + " VARCHAR(40)";
    return sql + moreColumns + ")";
}

Script Tables() {
    Script script;
    for (int table = 0; table < kTables; ++table) {
        script.push_back(CreateTable(TableName(table), "INTEGER"));
        script.push_back("INSERT INTO " + TableName(table) + " (id, amount) VALUES (1, 10), (2, 20), (3, 30)");
    }
    return script;
}

Script Changes(bool native) {
    Script script;
    std::vector<std::string> added(kTables);
    for (int i = 0; i < kAddedColumns; ++i) {
        const std::string column = "added" + std::to_string(i) + " INTEGER DEFAULT 0";
        script.push_back("ALTER TABLE " + TableName(i) + " ADD " + column);
        added[i % kTables] += ", " + column;
    }
    for (int i = 0; i < kTypeChanges; ++i) {
        if (!native) {
            script.push_back("ALTER TABLE " + TableName(i) + " ALTER amount NUMERIC(20,5)");
            continue;
        }
        // SQLite changes a type only by rebuilding the table.
        script.push_back(CreateTable("rebuilt", "NUMERIC(20,5)", added[i]));
        script.push_back("INSERT INTO rebuilt SELECT * FROM " + TableName(i));
        script.push_back("DROP TABLE " + TableName(i));
        script.push_back("ALTER TABLE rebuilt RENAME TO " + TableName(i));
    }
    for (int i = 0; i < kRenames; ++i)
        script.push_back("ALTER TABLE " + TableName(i) + " RENAME c2 TO renamed");
    return script;
}

template <class Execute>
void Measure(benchmark::State& state, bool native, Execute execute) {
    for (const std::string& sql : Tables())
        execute(sql);
    const Script changes = Changes(native);
    for (auto _ : state)
        for (const std::string& sql : changes)
            execute(sql);
}

void StandInAlterTable(benchmark::State& state) {
    auto connection = StandIn::Sql::Database::Create().Connect();
    Measure(state, false, [&](const std::string& sql) {
        if (const auto result = connection.Execute(sql); result.Failed())
            state.SkipWithError(result.message.c_str());
    });
}

void SqliteAlterTable(benchmark::State& state) {
    StandIn::Sql::Sqlite database;
    Measure(state, true, [&](const std::string& sql) { database.Execute(sql); });
}

// A schema can be changed in this way only once.
BENCHMARK(StandInAlterTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteAlterTable)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
