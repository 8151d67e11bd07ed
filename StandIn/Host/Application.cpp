// The rest of the product. Its data migrations are its own business: here they only record the call.
#include "StandIn/Host/Host.h"

#include <ctime>

using StandIn::Host;

namespace {

Util::Status Call(const std::string& call) {
    return Host::Current().Call(call);
}

Util::Status Migrate(const char* name, const UpdateContext& context) {
    Host::Current().lastContext = context;
    return Call(name);
}

} // namespace

// clang-format off
Util::Status UpdateHelper::CallOldStyleUpdateData(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::PostEdListLoadUpdates(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::MoveBlobDataToSchema(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::MiscellaneousUpdates(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::UpdateLimitTypeForSultenoMar13(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::MigrateCategoryTableDataFromDrevaskR1(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::UpdateEntitlementTableData(UpdateContext& c) { return Migrate(__func__, c); }
Util::Status UpdateHelper::UpgradeSDKUnattendedUserList() { return Call(__func__); }
Util::Status PEWLINCleanUpEdListElements::RebuildNameContacts(DBMgr::DMTransaction*) { return Call(__func__); }
Util::Status UpdateSQLGroupConnectionUser() { return Call(__func__); }
Util::Status UpdateNamesContacts() { return Call(__func__); }
Util::Status UpdateZVRememberMePref() { return Call(__func__); }
Util::Status EncryptPaymentsOAuth2kDataDuringUpgrade() { return Call(__func__); }
std::uint8_t CustomDictInitMod() { return Call(__func__).Succeeded(); }
std::uint8_t EdListInitAndLoadAllLists() { return Call(__func__).Succeeded(); }
void EdListUpdateAllLists() { Call(__func__); }
void EdListFreeAllLists() { Call(__func__); }
void ChangeLocationToBinForAllTemplates() { Call(__func__); }
void CDynamicPrefsBase::WriteAll() { Call(__func__); }
void PrefsWriteAll(PrefReadTag tag) { Call("PrefsWriteAll " + std::to_string(static_cast<int>(tag))); }
void BaltypeLimits::SetLimitMode(int mode) { Call("SetLimitMode " + std::to_string(mode)); }

Util::Status DBMgr::DMSchemaSupport::DeleteAllUsrIndexes(DMTransaction*, CDBProgressCallback*) { return Call(__func__); }
Util::Status DBMgr::DMSchemaSupport::CreateCoreIndexesEdlist(DMTransaction*, CDBProgressCallback*) { return Call(__func__); }
Util::Status DBMgr::DMSchemaSupport::CreateCoreIndexesTransaction(DMTransaction*, CDBProgressCallback*) { return Call(__func__); }
// clang-format on

Util::Status PrefsTag::WriteDBPreferences(const Util::TString& key, const Util::TString& value) {
    return Call(std::string("WriteDBPreferences ") + key.c_str() + "=" + value.c_str());
}

PrefsTag* PrefGetPrefHandle() {
    static PrefsTag preferences;
    return &preferences;
}

CZVSysVersion GetCurrentSystemVersion() {
    return Host::Current().systemVersion;
}

Util::TString GetcurrentDateTime_Update() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return Util::TString(text);
}

void* GetZVWinInstance() {
    return &Host::Current();
}

void DoWorking(void*, std::uint64_t totalTicks, std::uint16_t, std::uint64_t, std::uint32_t) {
    Call(__func__);
    Host::Current().dialog = {true, totalTicks, 0};
}

std::uint8_t Percent(unsigned long ticks, bool) {
    Host& host = Host::Current();
    host.dialog.ticks += ticks;
    if (host.onProgress)
        host.onProgress(host.dialog);
    return host.dialog.open;
}

void EndWorking() {
    Host::Current().dialog.open = false;
    Call(__func__);
}

namespace DBMgr {

DMTransactionHelper::DMTransactionHelper() : m_transaction(Host::Current().currentTransaction) {}

DMTransactionHelper::~DMTransactionHelper() = default;

DMTransaction* DMTransactionHelper::GetTransaction() const {
    return m_transaction;
}

ErrorHandlerCodes DBManager::ErrorHandler(const Util::SourceContext& context, int sqlcode, const char* message, int) {
    Host& host = Host::Current();
    host.reports.push_back({context.name, sqlcode, message, context.file});
    return host.errorHandlerAnswer;
}

} // namespace DBMgr
