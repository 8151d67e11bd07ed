// What the engine needs of the rest of the product: data migrations, preferences, edit lists, the progress dialog.
#pragma once

#include "Host/Database.h"
#include "Util/TString.h"

#include <cstdint>

struct UpdateInfoTag {
    static constexpr std::size_t kTextSize = 84;

    std::uint8_t belowVersion700;
    std::uint32_t fileVersion;
    std::uint32_t fileVersionHigh;
    char preservedText1[kTextSize];
    char preservedText2[kTextSize];
};

struct UpdateContext {
    std::uint32_t fileVersion;
    SchemaVersion startVersion;
    UpdateInfoTag* info;
    DBMgr::IDBFileMgr* fileMgr;
    DBMgr::DMTransaction* transaction;
};

namespace FileUpdate {
class SyncFileUpdater;
}

// Data migrations

class UpdateHelper {
public:
    Util::Status CallOldStyleUpdateData(UpdateContext& context);
    Util::Status PostEdListLoadUpdates(UpdateContext& context);
    Util::Status MoveBlobDataToSchema(UpdateContext& context);
    Util::Status MiscellaneousUpdates(UpdateContext& context);
    Util::Status UpdateLimitTypeForSultenoMar13(UpdateContext& context);
    Util::Status MigrateCategoryTableDataFromDrevaskR1(UpdateContext& context);
    Util::Status UpdateEntitlementTableData(UpdateContext& context);
    Util::Status UpgradeSDKUnattendedUserList();
};

class PEWLINCleanUpEdListElements {
public:
    Util::Status RebuildNameContacts(DBMgr::DMTransaction* transaction);
};

class BaltypeLimits {
public:
    static void SetLimitMode(int mode);
};

Util::Status UpdateSQLGroupConnectionUser();
Util::Status UpdateNamesContacts();
// 0 on failure.
std::uint8_t CustomDictInitMod();
void ChangeLocationToBinForAllTemplates();

// Preferences

enum class PrefReadTag { All = 3 };

class PrefsTag {
public:
    Util::Status WriteDBPreferences(const Util::TString& key, const Util::TString& value);
};

class CDynamicPrefsBase {
public:
    static void WriteAll();
};

PrefsTag* PrefGetPrefHandle();
void PrefsWriteAll(PrefReadTag tag);
Util::Status UpdateZVRememberMePref();
Util::Status EncryptPaymentsOAuth2kDataDuringUpgrade();

// Edit lists

// 1 when the lists were loaded.
std::uint8_t EdListInitAndLoadAllLists();
void EdListUpdateAllLists();
void EdListFreeAllLists();

// The running product

struct CZVSysVersion {
    std::int32_t product;
    std::uint32_t release;
};

CZVSysVersion GetCurrentSystemVersion();
Util::TString GetcurrentDateTime_Update();

// The progress dialog

void* GetZVWinInstance();
void DoWorking(void* instance, std::uint64_t totalTicks, std::uint16_t, std::uint64_t, std::uint32_t);
// 1 on success.
std::uint8_t Percent(unsigned long ticks, bool);
void EndWorking();
