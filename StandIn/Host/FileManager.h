// The host's file manager and its transaction. Calls are recorded with the current Host and can be told to fail there.
#pragma once

#include "Host/Database.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace StandIn {

std::optional<SchemaVersion> ParseVersion(std::string_view text); // "146.25"
std::string VersionText(SchemaVersion version);

class Transaction final : public DBMgr::DMTransaction {
public:
    explicit Transaction(SQLCA* sqlca) : m_sqlca(sqlca) {}

    int Begin() override;
    int Commit() override;
    SQLCA* GetSQLCA() override { return m_sqlca; }
    void OnSqlError() override;
    void EndStep(long sqlcode) override { endStepCode = sqlcode; }

    std::optional<long> endStepCode; // of the last legacy step

private:
    SQLCA* m_sqlca;
};

// Keeps the file's properties in memory; a derived class can keep them in the file.
class FileManager : public DBMgr::IDBFileMgr {
public:
    explicit FileManager(SQLCA* sqlca) : transaction(sqlca) {}
    virtual ~FileManager() = default;

    void SetUpgradeInProgress(bool inProgress) override;
    SchemaVersion GetSchemaVersion() override { return schemaVersion; }
    std::uint32_t GetDataVersion() override { return dataVersion; }
    int GetUpgradeMode() override { return upgradeMode; }
    void SetPre2303DataFlag(bool value) override;
    void SetPre2804DataFlag(bool value) override;
    Util::Status CheckUpgradeNeeded(int* answer) override;
    DBMgr::DMTransaction* AcquireTransaction(int, int) override;
    // Rolls back what is not committed.
    Util::Status ReleaseTransaction(DBMgr::DMTransaction* released) override;
    Util::Status WriteDBProperty(int key, const char* text, DBMgr::DMTransaction*) override;
    Util::Status WriteSchemaVersion(SchemaVersion version, DBMgr::DMTransaction*) override;
    void AfterSchemaVersionsWritten(int, int, int) override;

    Transaction transaction;
    SchemaVersion schemaVersion = 0; // as the file was opened
    std::uint32_t dataVersion = 0;
    int upgradeMode = 0;
    int upgradeAnswer = 1;
    std::map<std::string, std::string> properties; // what was written, committed or not

protected:
    virtual Util::Status Store(const std::string& name, const std::string& value);

private:
    Util::Status Write(const std::string& name, const std::string& value);
};

} // namespace StandIn
