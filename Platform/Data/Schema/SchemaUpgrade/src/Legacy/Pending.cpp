// Stands in for the legacy steps that are not built yet.
#include "Legacy/LegacyStep.h"

#define LEGACY_STEP(major, minor, name, weight)                                                                        \
    __attribute__((weak))                                                                                              \
    Util::Status DMSchemaUpgrade::DBSQLSchemaUpgrade##name(DBMgr::DMTransaction*, CDBProgressCallback*) {              \
        const Util::Trace trace;                                                                                       \
        return trace.Report({-1, "This step is not built yet."});                                                      \
    }
#define LEGACY_STEP_AGAIN(major, minor, name, weight)
#define INCREMENTAL_STEP(major, minor, name, weight)
#include "IncrementalSteps.def"
#include "LegacySteps.def"
