/*
 * Sends single statements for a legacy step and turns the client's result code into a bool, a log
 * line or a report to the host. Each call leaves its code in the shared sqlca, and Result must
 * read it before the next call overwrites it. Nothing here commits on its own: the caller decides
 * when to call Commit.
 */
#include "LegacySession.h"

#include "SqlCodes.h"
#include "Util/Text.h"

#include <string>
#include <string_view>

// With the default arguments each negative code is reported. Positive codes such as kNoRow are not
// reported, yet Execute still answers false for them.
std::int32_t LegacySession::Result(std::int32_t unreported1, std::int32_t unreported2) const {
    const std::int32_t code = sqlca->sqlcode;
    if (code < 0 && code != unreported1 && code != unreported2)
        Sql::ReportError(sqlca, trace.Context());
    return code;
}

bool LegacySession::Execute(const Util::TString& text) const {
    dbpp_execute_imm(sqlca, text.c_str(), 1);
    return Result() == 0;
}

bool LegacySession::Commit() const {
    dbpp_commit(sqlca, 0);
    return Result() == 0;
}

bool LegacySession::GrantOnTable(const char* table) const {
    if (!Execute(Util::Concat("grant INSERT, SELECT, UPDATE, DELETE on ", table, " to ZVUserGroup")) ||
        !Execute(Util::Concat("grant ALL on ", table, " to ZVAdminGroup")))
        return false;
    LogCompleted(kFollowUpSuffix);
    return true;
}

bool LegacySession::IsUncommented(const char* table, bool& uncommented) const {
    std::string_view name = table;
    // The name is compared as a string literal below, where a blank at its end could matter.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    std::int32_t count = 0;
    SQLDA output = Sql::Descriptor(Sql::IntegerVariable(count));
    const Util::TString select = Util::Concat("select count(*) from SYS.SYSTABLE where table_name = '",
                                              std::string(name).c_str(), "' and remarks is null");
    dbpp_prepare_exec_drop(sqlca, select.c_str(), nullptr, &output);
    // If the query fails, count can still be 0, so the answer means something only when the
    // function returns true.
    uncommented = count > 0;
    return Result() == 0;
}

bool LegacySession::ReadOwner(OwnerName& owner, const std::function<void()>& beforeRead,
                              const std::function<void()>& afterRepair) const {
    const auto read = [&] {
        if (beforeRead)
            beforeRead();
        SQLDA output = Sql::Descriptor(Sql::StringVariable(owner.data(), std::tuple_size_v<OwnerName>));
        dbpp_prepare_exec_drop(sqlca, "select sysinfo_value from cf_sysinfo\n where sysinfo_name = 'ZvTableOwner'",
                               nullptr, &output);
        return Result();
    };

    // A file with an owner takes one read and logs a skip. A file without one takes read, insert,
    // read, so beforeRead runs twice.
    const std::int32_t code = read();
    if (code == 0)
        LogSkipped();
    if (code != kNoRow)
        return code == 0;

    dbpp_prepare_exec_drop(
        sqlca, "insert into cf_sysinfo (sysinfo_name, sysinfo_value)\n values ('ZvTableOwner', 'ZVAdminGroup')",
        nullptr, nullptr);
    if (Result() != 0)
        return false;
    LogCompleted();
    if (afterRepair)
        afterRepair();
    // The second read fills the owner from the row just inserted, so both paths return what the
    // table holds.
    if (read() != 0)
        return false;
    if (afterRepair)
        afterRepair();
    return true;
}
