// The host's database manager: the open company file, its transaction, progress and error reporting.
#pragma once

#include "Host/Ops.h"
#include "Host/Status.h"

#include <cstdint>

struct SQLCA;

// Major version in the high 16 bits, minor version in the low 16 bits.
using SchemaVersion = std::uint32_t;

constexpr SchemaVersion MakeSchemaVersion(std::uint16_t major, std::uint16_t minor) {
    return static_cast<SchemaVersion>(major) << 16U | minor;
}

class CDBProgressCallback {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool CanContinue() = 0;
    virtual bool Advance(unsigned long ticks) = 0;
    virtual bool IsCancelled() = 0;

protected:
    ~CDBProgressCallback() = default;
};

namespace DBMgr {

class DMTransaction {
public:
    // Both answer a negative number on failure and leave the reason in the status history.
    virtual int Begin() = 0;
    virtual int Commit() = 0;
    // Null when there is no connection.
    virtual SQLCA* GetSQLCA() = 0;
    virtual void OnSqlError() = 0;
    virtual void EndStep(long sqlcode) = 0;

protected:
    ~DMTransaction() = default;
};

class IDBFileMgr {
public:
    virtual void SetUpgradeInProgress(bool inProgress) = 0;
    virtual SchemaVersion GetSchemaVersion() = 0;
    virtual std::uint32_t GetDataVersion() = 0;
    virtual int GetUpgradeMode() = 0;
    virtual void SetPre2303DataFlag(bool value) = 0;
    virtual void SetPre2804DataFlag(bool value) = 0;
    virtual Util::Status CheckUpgradeNeeded(int* answer) = 0;
    virtual DMTransaction* AcquireTransaction(int, int) = 0;
    virtual Util::Status ReleaseTransaction(DMTransaction* transaction) = 0;
    virtual Util::Status WriteDBProperty(int key, const char* text, DMTransaction* transaction) = 0;
    virtual Util::Status WriteSchemaVersion(SchemaVersion version, DMTransaction* transaction) = 0;
    virtual void AfterSchemaVersionsWritten(int, int, int) = 0;

protected:
    ~IDBFileMgr() = default;
};

// Holds the host's current transaction while it lives.
class DMTransactionHelper {
public:
    DMTransactionHelper();
    ~DMTransactionHelper();
    DMTransactionHelper(const DMTransactionHelper&) = delete;
    DMTransactionHelper& operator=(const DMTransactionHelper&) = delete;

    DMTransaction* GetTransaction() const;

private:
    DMTransaction* m_transaction;
};

enum class ErrorHandlerCodes { Reported = 0, NotifyTransaction = 1 };

class DBManager {
public:
    static ErrorHandlerCodes ErrorHandler(const Util::SourceContext& context, int sqlcode, const char* message, int);
};

class DMSchemaSupport {
public:
    static Util::Status DeleteAllUsrIndexes(DMTransaction* transaction, CDBProgressCallback* progress);
    static Util::Status CreateCoreIndexesEdlist(DMTransaction* transaction, CDBProgressCallback* progress);
    static Util::Status CreateCoreIndexesTransaction(DMTransaction* transaction, CDBProgressCallback* progress);
};

} // namespace DBMgr
