// The server looks up a routine's names only when a statement runs, so a wrong one could wait for years on a rare path.
#include "StandIn/Server/Catalog/Catalog.h"
#include "Tests/Sweeps/Sweep.h"

namespace Testing {
namespace {

struct Unbound {
    const char* pattern;
    const char* reason;
};

// clang-format off
const std::vector<Unbound> kUnbound = {
    {"*.@(LoginProcConNameParserVersion[12]|Generate@(ND|DSN)FileCmd), *: Table 'connection_name_temp_table' not found *", "their caller declares it"},
    {"*.hook_dict, *: Table '#hook_dict' not found *", "the synchronization client creates it"},
    {"*.sp_hook_dbmlsync_schema_upgrade, *: Table '#hook_flag' not found *", "an earlier hook creates it"},
};
// clang-format on

TEST(Binding, EveryNameInEveryRoutineExists) {
    Texts findings = Company::Upgraded().Database().CheckRoutines();
    for (const Unbound& unbound : kUnbound)
        EXPECT_TRUE(Explain(findings, unbound.pattern)) << "no longer so: " << unbound.reason;
    ExpectNone(findings, "unbound");
}

// A view outlives the columns that it reads.
TEST(Binding, EveryNameInEveryViewExists) {
    Company company = Company::Upgraded();
    const StandIn::Sql::Catalog& catalog = company.Database().GetCatalog();
    for (const auto& view : catalog.All<StandIn::Sql::Table>()) {
        const std::string name = catalog.GetUser(view->owner)->name + "." + view->name;
        if (view->IsComputed() && view->initialized) {
            EXPECT_EQ(company.Connection().Prepare("SELECT * FROM " + name).message, "") << name;
        }
    }
}

} // namespace
} // namespace Testing
