/*
 * Joins the names of the upgrade steps, taken from the .def lists, to the entries of the engine's
 * two tables, so that tests can find a step by version or function name. The list is built on
 * first use and shared from then on.
 */
#include "Tests/Support/Steps.h"

#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace Testing {

// Runs during static initialization, hence before main, and overwrites a value set outside.
const char* const kBackupPassword = [] {
    const char* password = "k7-Quill.92";
    setenv("ZV_BACKUP_PASSWORD", password, 1);
    return password;
}();

const std::vector<Step>& AllSteps() {
// Turns (88, 0, X) into id "88.0" and name "DBSQLSchemaUpgradeX". An incremental step gets an
// underscore before the X.
#define LEGACY_STEP(major, minor, name, weight) {#major "." #minor, "DBSQLSchemaUpgrade" #name, {}},
#define LEGACY_STEP_AGAIN LEGACY_STEP
#define INCREMENTAL_STEP(major, minor, name, weight) LEGACY_STEP(major, minor, _##name, weight)
    static const std::vector<Step> steps = [] {
        std::vector<Step> named = {
#include "LegacySteps.def"
            {"cleanup", "DBSQLSchemaUpgrade_ZV_PreUpgrade_Cleanup", {}},
#include "IncrementalSteps.def"
            {"create", "DBSQLSchemaUpgrade_ZV_PostUpgrade_Create", {}},
        };
        // Matched by position alone, so the list above must have the order and length of both
        // tables together.
        auto step = named.begin();
        for (const auto table : {DMSchemaUpgrade::LegacyTable(), DMSchemaUpgrade::IncrementalTable()}) {
            for (const SchemaStepEntry& entry : table)
                (step++)->entry = entry;
        }
        return named;
    }();
    return steps;
}

const Step& FindStep(const std::string& idOrName) {
    for (const Step& step : AllSteps()) {
        // The first match wins where a step stands twice.
        if (step.id == idOrName || step.name == idOrName)
            return step;
    }
    throw std::invalid_argument("no step " + idOrName);
}

unsigned long Progress::Ticks() const {
    return std::accumulate(advances.begin(), advances.end(), 0UL);
}

} // namespace Testing
