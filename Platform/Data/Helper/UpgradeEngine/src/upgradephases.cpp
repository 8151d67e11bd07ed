// The phases of an upgrade run.
#include "upgradeengine.h"

#include "Util/RunningStatus.h"
#include "Util/Text.h"
#include "Util/Trace.h"
#include "dmschemaupgrade.h"
#include "upgradeprogress.h"

#include <algorithm>
#include <array>

namespace {

// The phases are members of the engine, kept in a file of their own; their scopes name the engine's source file.
constexpr std::string_view kEngineModule = "upgradeengine";

enum PropertyKey { kDataVersionKey = 1, kProductKey = 3, kReleaseKey = 4, kUpgradeMarkKey = 10, kSchemaLevelKey = 20 };

constexpr int kDataVersion = 3401;
constexpr int kSchemaLevel = 112;
constexpr std::int32_t kCustomFieldMigrationFailed = -14112;

constexpr const char* kTwoBlanks = "  ";
constexpr const char* kThreeBlanks = "   ";

// The trace scope of a phase, with its first and closing log lines.
class Phase : public Util::Trace {
public:
    Phase(const char* name, const char* blanks, const Util::Where& where = {})
        : Trace(where.InModule(kEngineModule)), m_name(name), m_blanks(blanks) {
        Log("Inside %s start...", name);
    }

    Util::Status Finish(const Util::Status& status) const {
        Log("Inside %s. %s function is Finished with result status code value is%s%ld", m_name, m_name, m_blanks,
            long{status.GetStatusCode()});
        return Report(status);
    }

private:
    const char* m_name;
    const char* m_blanks;
};

// A copy of one of the update record's texts that leaves no trace in memory.
class SavedText {
public:
    explicit SavedText(const char* text) {
        std::copy(text, std::find(text, text + m_text.size() - 1, '\0'), m_text.begin());
    }
    ~SavedText() {
        for (volatile char& character : m_text)
            character = '\0';
    }
    SavedText(const SavedText&) = delete;
    SavedText& operator=(const SavedText&) = delete;

    void Restore(char* text) const { std::copy(m_text.begin(), m_text.end(), text); }

private:
    std::array<char, UpdateInfoTag::kTextSize> m_text{};
};

} // namespace

Util::Status UpgradeEngine::SetDBProcessFlag(char flag) {
    const Phase phase("SetDBProcessFlag", kThreeBlanks);
    const char mark[] = {flag == '\0' ? '0' : flag, '\0'};
    return phase.Finish(fileMgr->WriteDBProperty(kUpgradeMarkKey, mark, transaction));
}

Util::Status UpgradeEngine::UpgradeSchema() {
    const Util::Trace trace(Util::Where().InModule(kEngineModule));
    DMSchemaUpgrade schema;
    UpgradeProgess progress;
    trace.Log("Inside UpgradeSchema start...");

    const auto version = static_cast<long>(info->fileVersion);
    DoWorking(GetZVWinInstance(), static_cast<std::uint64_t>(schema.GetTotalTicks(version, startVersion)), 2800, 62,
              17);
    Util::RunningStatus status;
    status.Then([&] { return schema.UpgradeSchema(version, startVersion, transaction, &progress); });
    EndWorking();

    trace.Log("Inside UpgradeSchema. Upgrade Schema is Finished with result status code value is  %ld",
              long{status.Get().GetStatusCode()});
    return trace.Report(status.Get());
}

Util::Status UpgradeEngine::UpdateSchemaVersions() {
    const Phase phase("UpdateSchemaVersions", kTwoBlanks);
    Util::Status status = fileMgr->WriteSchemaVersion(kCurrentSchemaVersion, transaction);
    if (status.Succeeded())
        status = fileMgr->WriteDBProperty(kSchemaLevelKey, Util::Formatted("%d", kSchemaLevel).c_str(), transaction);
    return phase.Finish(status);
}

Util::Status UpgradeEngine::UpdateDataVersion() {
    const Phase phase("UpdateDataVersion", kTwoBlanks);
    return phase.Finish(
        fileMgr->WriteDBProperty(kDataVersionKey, Util::Formatted("%d", kDataVersion).c_str(), transaction));
}

Util::Status UpgradeEngine::UpdateReleaseNumber() {
    const Phase phase("UpdateReleaseNumber", kTwoBlanks);
    const Util::TString release = Util::Formatted("%lu", static_cast<unsigned long>(GetCurrentSystemVersion().release));
    Util::Status status = fileMgr->WriteDBProperty(kReleaseKey, release.c_str(), transaction);
    phase.Log("Inside UpdateReleaseNumber. release number %s is written and result status code value is  %ld",
              release.c_str(), long{status.GetStatusCode()});
    if (status.Succeeded()) {
        const Util::TString product = Util::Formatted("%d", GetCurrentSystemVersion().product);
        status = fileMgr->WriteDBProperty(kProductKey, product.c_str(), transaction);
    }
    return phase.Finish(status);
}

Util::Status UpgradeEngine::Migrate(Util::Status (UpdateHelper::*migration)(UpdateContext&)) {
    UpdateHelper helper;
    UpdateContext context{info->fileVersion, startVersion, info, fileMgr, transaction};
    return (helper.*migration)(context);
}

Util::Status UpgradeEngine::UpdateBlobData() {
    const Phase phase("UpdateBlobData", kThreeBlanks);
    const SavedText first(info->preservedText1);
    const SavedText second(info->preservedText2);
    const Util::Status status = Migrate(&UpdateHelper::CallOldStyleUpdateData);
    if (info->preservedText1[0] == '\0' && info->preservedText2[0] == '\0') {
        first.Restore(info->preservedText1);
        second.Restore(info->preservedText2);
    }
    return phase.Finish(status);
}

Util::Status UpgradeEngine::PostEdListLoadChangeProcessing() {
    const Phase phase("PostEdListLoadChangeProcessing", kThreeBlanks);
    return phase.Finish(Migrate(&UpdateHelper::PostEdListLoadUpdates));
}

Util::Status UpgradeEngine::MoveBlobDataToTables() {
    const Phase phase("MoveBlobDataToTables", kThreeBlanks);
    return phase.Finish(Migrate(&UpdateHelper::MoveBlobDataToSchema));
}

Util::Status UpgradeEngine::PostUpgradeDataManipulation() {
    const Phase phase("PostUpgradeDataManipulation", kThreeBlanks);
    return phase.Finish(Migrate(&UpdateHelper::MiscellaneousUpdates));
}

Util::Status UpgradeEngine::PostMajorAndMinorPrefsUpgrade() {
    const Phase phase("PostMajorAndMinorPrefsUpgrade", kThreeBlanks);
    return phase.Finish(Util::Status::GetSucceeded());
}

Util::Status UpgradeEngine::PostMinorSchemaChangeProcessing() {
    const Util::Trace trace(Util::Where().InModule(kEngineModule));
    if (CustomDictInitMod() == 0)
        return trace.Report({kCustomFieldMigrationFailed, "Migration: Update custom field data failed."});

    Util::RunningStatus status;
    bool listsLoaded = false;
    if (startVersion == MakeSchemaVersion(78, 0))
        status.Then(UpdateNamesContacts);
    if (StartsBelow(78, 7)) {
        status.Then([&] {
            listsLoaded = EdListInitAndLoadAllLists() == 1;
            if (listsLoaded)
                ChangeLocationToBinForAllTemplates();
        });
    }
    if (StartsBelow(78, 10))
        status.Then([&] { return Migrate(&UpdateHelper::UpdateLimitTypeForSultenoMar13); });
    if (listsLoaded)
        EdListFreeAllLists();
    return trace.Report(status.Get());
}
