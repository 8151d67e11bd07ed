// The schema steps, the dispatcher that walks them, and the SQL helpers of the legacy steps.
#pragma once

#include "Host/Database.h"

#include <cstdint>
#include <span>

constexpr SchemaVersion kCurrentSchemaVersion = MakeSchemaVersion(146, 25);

using SchemaStepFunction = Util::Status(DBMgr::DMTransaction* transaction, CDBProgressCallback* progress);

struct SchemaStepEntry {
    SchemaVersion version;
    SchemaStepFunction* step;
    std::uint64_t weight;
};

class DMSchemaUpgrade {
public:
    // The last entry of each table is a fixed step, which runs whatever the file's version.
    static std::span<const SchemaStepEntry> LegacyTable();
    static std::span<const SchemaStepEntry> IncrementalTable();

    std::int32_t GetTotalTicks(long callerVersion, SchemaVersion startVersion);
    Util::Status UpgradeSchema(long callerVersion, SchemaVersion startVersion, DBMgr::DMTransaction* transaction,
                               CDBProgressCallback* progress);
    static Util::Status RunSyncPublicationStep(DBMgr::DMTransaction* transaction, CDBProgressCallback* progress);

    // The SQL helpers answer true when the statement succeeded or counts as already done. `owner` is the name as the
    // file holds it; they quote it where it needs quoting.
    enum class StoredObjectType { Procedure = 0, Function = 1, Trigger = 2, View = 3 };

    static bool ExecuteWithSkip(DBMgr::DMTransaction* transaction, const char* text, std::int32_t accepted,
                                const char* stepNo, const char* stepName);
    static bool ExecuteWithSkip2(DBMgr::DMTransaction* transaction, const char* text, std::int32_t accepted1,
                                 std::int32_t accepted2, const char* stepNo, const char* stepName);
    static bool CreateTable(DBMgr::DMTransaction* transaction, const char* owner, const char* table,
                            const char* columns, const char* stepNo, const char* stepName);
    // After its fallback to ALTER, an object keeps its grants. Where the calling step is the first to make the object,
    // an earlier attempt at that same call may have stopped between the creation and the grant, so there the fallback
    // grants again, to the object named with its owner.
    enum class FirstMade { Before, Here };
    static bool CreateOrReplaceObject(DBMgr::DMTransaction* transaction, StoredObjectType kind, const char* owner,
                                      const char* name, const char* body, const char* stepNo, const char* stepName,
                                      FirstMade firstMade = FirstMade::Before);
    static bool GetSchemaOwner(DBMgr::DMTransaction* transaction, char* owner, std::uint64_t size, const char* stepNo,
                               const char* stepName);

#define LEGACY_STEP(major, minor, name, weight) static SchemaStepFunction DBSQLSchemaUpgrade##name;
#define LEGACY_STEP_AGAIN(major, minor, name, weight)
#define INCREMENTAL_STEP(major, minor, name, weight) static SchemaStepFunction DBSQLSchemaUpgrade_##name;
#include "IncrementalSteps.def"
#include "LegacySteps.def"
#undef LEGACY_STEP
#undef LEGACY_STEP_AGAIN
#undef INCREMENTAL_STEP

    static constexpr std::uint64_t kCleanupWeight = 44;
    static SchemaStepFunction DBSQLSchemaUpgrade_ZV_PreUpgrade_Cleanup;
    static constexpr std::uint64_t kCreateWeight = 927;
    static SchemaStepFunction DBSQLSchemaUpgrade_ZV_PostUpgrade_Create;
};
