#include "StandIn/Host/FileManager.h"

#include "Client/EmbeddedSql.h"
#include "StandIn/Host/Host.h"

#include <charconv>

namespace StandIn {
namespace {

Util::Status Call(const std::string& call) {
    return Host::Current().Call(call);
}

std::string PropertyName(int key) {
    switch (key) {
    case 1:
        return "DataVersion";
    case 4:
        return "ReleaseNumber";
    case 10:
        return "UpgradeMark";
    default:
        return "Property" + std::to_string(key);
    }
}

bool ParseNumber(std::string_view text, std::uint16_t& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

} // namespace

std::optional<SchemaVersion> ParseVersion(std::string_view text) {
    const std::size_t point = text.find('.');
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    if (point == text.npos || !ParseNumber(text.substr(0, point), major) || !ParseNumber(text.substr(point + 1), minor))
        return std::nullopt;
    return MakeSchemaVersion(major, minor);
}

std::string VersionText(SchemaVersion version) {
    return std::to_string(version >> 16) + "." + std::to_string(version & 0xffff);
}

int Transaction::Begin() {
    return Call("Begin").GetStatusCode();
}

int Transaction::Commit() {
    if (Call("Commit").Failed())
        return Host::kRefused;
    dbpp_commit(m_sqlca, 0);
    if (m_sqlca->sqlcode == 0)
        return 0;
    char message[512];
    Host::Current().lastStatus = {m_sqlca->sqlcode, sqlerror_message(m_sqlca, message, sizeof message)};
    return -1;
}

void Transaction::OnSqlError() {
    Call("OnSqlError");
}

void FileManager::SetUpgradeInProgress(bool inProgress) {
    Call("SetUpgradeInProgress " + std::to_string(inProgress));
}

void FileManager::SetPre2303DataFlag(bool value) {
    Call("SetPre2303DataFlag " + std::to_string(value));
}

void FileManager::SetPre2804DataFlag(bool value) {
    Call("SetPre2804DataFlag " + std::to_string(value));
}

Util::Status FileManager::CheckUpgradeNeeded(int* answer) {
    *answer = upgradeAnswer;
    return Call("CheckUpgradeNeeded");
}

DBMgr::DMTransaction* FileManager::AcquireTransaction(int, int) {
    return Call("AcquireTransaction").Succeeded() ? &transaction : nullptr;
}

Util::Status FileManager::ReleaseTransaction(DBMgr::DMTransaction* released) {
    if (SQLCA* sqlca = released->GetSQLCA())
        dbpp_rollback(sqlca, 0);
    return Call("ReleaseTransaction");
}

Util::Status FileManager::WriteDBProperty(int key, const char* text, DBMgr::DMTransaction*) {
    return Write(PropertyName(key), text);
}

Util::Status FileManager::WriteSchemaVersion(SchemaVersion version, DBMgr::DMTransaction*) {
    return Write("SchemaVersion", VersionText(version));
}

void FileManager::AfterSchemaVersionsWritten(int, int, int) {
    Call("AfterSchemaVersionsWritten");
}

Util::Status FileManager::Write(const std::string& name, const std::string& value) {
    const Util::Status status = Call(name + "=" + value);
    return status.Succeeded() ? Store(name, value) : status;
}

Util::Status FileManager::Store(const std::string& name, const std::string& value) {
    properties[name] = value;
    return Util::Status::GetSucceeded();
}

} // namespace StandIn
