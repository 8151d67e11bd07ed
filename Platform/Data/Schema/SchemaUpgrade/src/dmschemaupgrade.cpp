// The step tables, the tick total and the dispatcher.
#include "dmschemaupgrade.h"

#include "BackupPassword.h"
#include "Util/RunningStatus.h"
#include "Util/Trace.h"

namespace {

#define LEGACY_STEP(major, minor, name, weight)                                                                        \
    {MakeSchemaVersion(major, minor), DMSchemaUpgrade::DBSQLSchemaUpgrade##name, weight},
// The header expands this to nothing, so a step listed again is declared once but still gets
// another table entry here.
#define LEGACY_STEP_AGAIN LEGACY_STEP
// The added underscore yields the DBSQLSchemaUpgrade_ names that the header declares for
// incremental steps.
#define INCREMENTAL_STEP(major, minor, name, weight) LEGACY_STEP(major, minor, _##name, weight)

constexpr SchemaStepEntry kLegacyTable[] = {
#include "LegacySteps.def"
    {kCurrentSchemaVersion, DMSchemaUpgrade::DBSQLSchemaUpgrade_ZV_PreUpgrade_Cleanup, DMSchemaUpgrade::kCleanupWeight},
};

constexpr SchemaStepEntry kIncrementalTable[] = {
#include "IncrementalSteps.def"
    {kCurrentSchemaVersion, DMSchemaUpgrade::DBSQLSchemaUpgrade_ZV_PostUpgrade_Create, DMSchemaUpgrade::kCreateWeight},
};

// Every entry is compared with the start version, never with what earlier steps have reached.
template <class Visit>
void ForEachDueStep(SchemaVersion startVersion, Visit visit) {
    // All due legacy steps come before the incremental ones, and each table keeps its own order.
    for (const auto table : {DMSchemaUpgrade::LegacyTable(), DMSchemaUpgrade::IncrementalTable()}) {
        for (const SchemaStepEntry& entry : table) {
            // A file that starts at 39.2 skips the 39.2 entry and takes 39.3. The address test
            // lets the last entry through for every start version.
            if (startVersion < entry.version || &entry == &table.back())
                visit(entry);
        }
    }
}

} // namespace

std::span<const SchemaStepEntry> DMSchemaUpgrade::LegacyTable() {
    return kLegacyTable;
}

std::span<const SchemaStepEntry> DMSchemaUpgrade::IncrementalTable() {
    return kIncrementalTable;
}

std::int32_t DMSchemaUpgrade::GetTotalTicks(long /*callerVersion*/, SchemaVersion startVersion) {
    std::int32_t total = 0;
    // Uses the same walk as UpgradeSchema, so the total covers exactly the steps that are due. A
    // weight that differs from a step's real tick count would throw the progress off.
    ForEachDueStep(startVersion,
                   [&](const SchemaStepEntry& entry) { total += static_cast<std::int32_t>(entry.weight); });
    return total;
}

Util::Status DMSchemaUpgrade::UpgradeSchema(long /*callerVersion*/, SchemaVersion startVersion,
                                            DBMgr::DMTransaction* transaction, CDBProgressCallback* progress) {
    const Util::Trace trace;
    Util::RunningStatus status;
    // Found missing half-way, the password would leave a half-upgraded file.
    if (startVersion < BackupPassword::kNeededBy)
        status.Then(BackupPassword::Check);
    // The walk itself has no early exit, so every due entry reaches the status, even after a
    // failure.
    ForEachDueStep(startVersion, [&](const SchemaStepEntry& entry) {
        status.Then([&] { return entry.step(transaction, progress); });
    });
    return trace.Report(status.Get());
}

// Runs this one step directly, without a version check or the password check of UpgradeSchema.
Util::Status DMSchemaUpgrade::RunSyncPublicationStep(DBMgr::DMTransaction* transaction, CDBProgressCallback* progress) {
    return DBSQLSchemaUpgradeTo3_190_MorvelDec08(transaction, progress);
}
