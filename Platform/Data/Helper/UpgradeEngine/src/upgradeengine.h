// The library's entry point: brings an open company file to the current schema and data version.
#pragma once

#include "Host/Application.h"
#include "Host/Database.h"

#if !defined(_WIN32)
#define UPGRADE_API __attribute__((visibility("default")))
#elif defined(UPGRADE_BUILDING_LIBRARY)
#define UPGRADE_API __declspec(dllexport)
#else
#define UPGRADE_API __declspec(dllimport)
#endif

namespace Util {
class RunningStatus;
class Trace;
} // namespace Util

class IUpgradeEngine {
public:
    virtual ~IUpgradeEngine() = default;

    // `fileMgr` and `info` must not be null. Returns limit exceeded when the file manager declines the upgrade.
    virtual Util::Status Upgrade(DBMgr::IDBFileMgr* fileMgr, unsigned long version, UpdateInfoTag* info,
                                 FileUpdate::SyncFileUpdater* updater) = 0;
};

// The caller deletes the engine. Null when there is no memory.
extern "C" UPGRADE_API IUpgradeEngine* CreateUpgradeEngine();

class UpgradeEngine final : public IUpgradeEngine {
public:
    UPGRADE_API ~UpgradeEngine() override;

    UPGRADE_API Util::Status Upgrade(DBMgr::IDBFileMgr* manager, unsigned long version, UpdateInfoTag* updateInfo,
                                     FileUpdate::SyncFileUpdater* updater) override;

    // Installs the synchronization hooks on the host's current transaction, apart from any upgrade.
    UPGRADE_API static Util::Status InsertSyncPublicationUpdateMechanism();

private:
    // The run (upgradeengine.cpp)
    Util::Status Run(const Util::Trace& trace, std::uint32_t version);
    void RunMainPath(const Util::Trace& trace, Util::RunningStatus& status, bool minorChange,
                     std::uint32_t dataVersion);
    void RunBlobAndPreferencePhases(Util::RunningStatus& status);
    void RunDataMigrations(Util::RunningStatus& status);
    Util::Status ClearMarkAndCommit();

    // Its phases (upgradephases.cpp)
    Util::Status SetDBProcessFlag(char flag);
    Util::Status UpgradeSchema();
    Util::Status UpdateSchemaVersions();
    Util::Status UpdateBlobData();
    Util::Status PostEdListLoadChangeProcessing();
    Util::Status MoveBlobDataToTables();
    Util::Status PostUpgradeDataManipulation();
    Util::Status PostMajorAndMinorPrefsUpgrade();
    Util::Status PostMinorSchemaChangeProcessing();
    Util::Status UpdateDataVersion();
    Util::Status UpdateReleaseNumber();
    Util::Status Migrate(Util::Status (UpdateHelper::*migration)(UpdateContext&));

    bool StartsBelow(std::uint16_t major, std::uint16_t minor) const {
        return startVersion < MakeSchemaVersion(major, minor);
    }

    DBMgr::IDBFileMgr* fileMgr = nullptr;
    DBMgr::DMTransaction* transaction = nullptr;
    UpdateInfoTag* info = nullptr;
    SchemaVersion startVersion = 0;
};
