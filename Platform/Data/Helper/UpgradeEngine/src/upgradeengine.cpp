// The exported entries, and the order and guards of an upgrade run.
#include "upgradeengine.h"

#include "Util/RunningStatus.h"
#include "Util/Trace.h"
#include "dmschemaupgrade.h"
#include "upgradeprogress.h"

#include <new>

namespace {

constexpr int kMinorChangeMode = 4;
constexpr int kUpgradeWanted = 1;
constexpr std::uint32_t kFirstVersionWithWideBalances = 700;

// The status for an answer of DMTransaction::Begin or Commit. A failure stays one even if the history has missed it.
Util::Status TransactionStatus(int answer) {
    if (answer >= 0)
        return Util::Status::GetSucceeded();
    const Util::Status last = Util::GetStatusHistory().GetLastStatus();
    return last.Succeeded() ? Util::Status::GetFailed() : last;
}

} // namespace

IUpgradeEngine* CreateUpgradeEngine() {
    return new (std::nothrow) UpgradeEngine;
}

UpgradeEngine::~UpgradeEngine() = default;

Util::Status UpgradeEngine::Upgrade(DBMgr::IDBFileMgr* manager, unsigned long version, UpdateInfoTag* updateInfo,
                                    FileUpdate::SyncFileUpdater* /*updater*/) {
    const Util::Trace trace;
    if (manager == nullptr || updateInfo == nullptr)
        return trace.Report(Util::Status::GetNullArgument());
    fileMgr = manager;
    info = updateInfo;

    Util::RunningStatus status;
    status.Then([&] { fileMgr->SetUpgradeInProgress(true); });
    status.Then([&] { return Run(trace, static_cast<std::uint32_t>(version)); });
    if (transaction != nullptr)
        status.Always([&] { fileMgr->ReleaseTransaction(transaction); });
    transaction = nullptr;
    status.Always([&] { fileMgr->SetUpgradeInProgress(false); });
    return trace.Report(status.Get());
}

Util::Status UpgradeEngine::Run(const Util::Trace& trace, std::uint32_t version) {
    info->fileVersion = version;
    info->fileVersionHigh = version >> 16U;
    startVersion = fileMgr->GetSchemaVersion();
    const bool minorChange = fileMgr->GetUpgradeMode() == kMinorChangeMode;
    transaction = fileMgr->AcquireTransaction(0, 1);
    if (transaction == nullptr)
        return Util::Status::GetNullArgument();

    Util::RunningStatus status;
    status.Then([&] { return TransactionStatus(transaction->Begin()); });
    status.Then([&] { return SetDBProcessFlag('U'); });

    const std::uint32_t dataVersion = fileMgr->GetDataVersion();
    if (dataVersion < 2303)
        fileMgr->SetPre2303DataFlag(true);
    if (static_cast<std::uint16_t>(dataVersion) < 2804)
        fileMgr->SetPre2804DataFlag(true);

    int answer = -1;
    status.Then([&] { return fileMgr->CheckUpgradeNeeded(&answer); });
    const bool wanted = status.Succeeded() && answer == kUpgradeWanted;
    if (wanted)
        RunMainPath(trace, status, minorChange, dataVersion);
    RunDataMigrations(status);

    // A minor change leaves the file usable even when it fails, but the caller still hears of the failure.
    if (status.Succeeded() || minorChange)
        status.Always([&] { return ClearMarkAndCommit(); });
    return status.Succeeded() && !wanted ? Util::Status::GetLimitExceeded() : status.Get();
}

void UpgradeEngine::RunMainPath(const Util::Trace& trace, Util::RunningStatus& status, bool minorChange,
                                std::uint32_t dataVersion) {
    const auto logTime = [&](const char* format) { trace.Log(format, GetcurrentDateTime_Update().c_str()); };
    const bool narrowBalances = info->fileVersion < kFirstVersionWithWideBalances;
    if (narrowBalances)
        BaltypeLimits::SetLimitMode(1);

    status.Then(UpdateSQLGroupConnectionUser);
    status.Always([&] { logTime("CFU: Begin of Schema upgrade %s"); });
    status.Then([&] { return UpgradeSchema(); });
    status.Always([&] { logTime("CFU: End of Schema upgrade %s"); });
    if (status.Succeeded()) {
        status.Then([&] { return UpdateSchemaVersions(); });
        status.Always([&] { fileMgr->AfterSchemaVersionsWritten(0, 0, 0); });
    }

    if (minorChange)
        status.Then([&] { return PostMinorSchemaChangeProcessing(); });
    else
        RunBlobAndPreferencePhases(status);

    if (StartsBelow(94, 1))
        status.Then([&] { return PEWLINCleanUpEdListElements().RebuildNameContacts(transaction); });
    if (StartsBelow(107, 12)) {
        // Not worth failing an upgrade for: the status is dropped.
        status.Then([] {
            PrefGetPrefHandle()->WriteDBPreferences(Util::TString("FACTSLASTUPLOADEDTIME"),
                                                    Util::TString("01-01-1970 00:00:00"));
        });
    }
    if (dataVersion < 2806)
        status.Then(EncryptPaymentsOAuth2kDataDuringUpgrade);

    if (narrowBalances)
        info->belowVersion700 = 1;
    BaltypeLimits::SetLimitMode(0);
    status.Then([&] { return UpdateDataVersion(); });
    status.Then([&] { return UpdateReleaseNumber(); });
}

void UpgradeEngine::RunBlobAndPreferencePhases(Util::RunningStatus& status) {
    status.Then([&] { return UpdateBlobData(); });
    const bool listsLoaded = status.Succeeded();
    status.Then([&] { return PostEdListLoadChangeProcessing(); });
    status.Then([&] { return MoveBlobDataToTables(); });
    status.Then([&] { return PostUpgradeDataManipulation(); });
    status.Then([&] {
        PrefsWriteAll(PrefReadTag::All);
        CDynamicPrefsBase::WriteAll();
        return PostMajorAndMinorPrefsUpgrade();
    });
    if (listsLoaded) {
        status.Then(EdListUpdateAllLists);
        status.Always(EdListFreeAllLists);
    }
}

void UpgradeEngine::RunDataMigrations(Util::RunningStatus& status) {
    if (StartsBelow(112, 10))
        status.Then([] { return UpdateHelper().UpgradeSDKUnattendedUserList(); });
    if (StartsBelow(116, 3))
        status.Then(UpdateZVRememberMePref);
    if (StartsBelow(142, 5))
        status.Then([&] { return Migrate(&UpdateHelper::MigrateCategoryTableDataFromDrevaskR1); });
    else if (startVersion <= MakeSchemaVersion(145, 1))
        status.Then([&] { return Migrate(&UpdateHelper::UpdateEntitlementTableData); });
}

Util::Status UpgradeEngine::ClearMarkAndCommit() {
    const Util::Status status = SetDBProcessFlag('\0');
    return status.Succeeded() ? TransactionStatus(transaction->Commit()) : status;
}

Util::Status UpgradeEngine::InsertSyncPublicationUpdateMechanism() {
    const Util::Trace trace;
    Util::RunningStatus status;
    status.Then([] {
        UpgradeProgess progress;
        const DBMgr::DMTransactionHelper helper;
        return DMSchemaUpgrade::RunSyncPublicationStep(helper.GetTransaction(), &progress);
    });
    return trace.Report(status.Get());
}
