// The SQL helpers of the legacy steps.
#include "dmschemaupgrade.h"

#include "Host/Memory.h"
#include "LegacySession.h"
#include "SqlCodes.h"
#include "SqlText.h"
#include "Util/Text.h"

#include <cstring>

namespace {

bool IsEmpty(const char* text) {
    return text == nullptr || *text == '\0';
}

// A value outside the enumeration falls through to null, which CreateOrReplaceObject refuses
// before it sends anything.
const char* KeywordOf(DMSchemaUpgrade::StoredObjectType kind) {
    switch (kind) {
    case DMSchemaUpgrade::StoredObjectType::Procedure:
        return "PROCEDURE";
    case DMSchemaUpgrade::StoredObjectType::Function:
        return "FUNCTION";
    case DMSchemaUpgrade::StoredObjectType::Trigger:
        return "TRIGGER";
    case DMSchemaUpgrade::StoredObjectType::View:
        return "VIEW";
    }
    return nullptr;
}

// Sends the text once. Code 0 is logged as completed and an accepted code as skipped, and both
// answer true. The accepted codes are also passed to Result so that the host is not told of an
// error the step expects.
bool ExecuteAccepting(const LegacySession& session, const char* text, std::int32_t accepted1, std::int32_t accepted2) {
    if (IsEmpty(text) || session.sqlca == nullptr)
        return false;
    dbpp_execute_imm(session.sqlca, text, 1);
    const std::int32_t code = session.Result(accepted1, accepted2);
    if (code == 0)
        session.LogCompleted();
    else if (code == accepted1 || code == accepted2)
        session.LogSkipped();
    else
        return false;
    return true;
}

} // namespace

// The one accepted code fills both places. In the session, stepName is the tag and stepNo the
// label of the log lines.
bool DMSchemaUpgrade::ExecuteWithSkip(DBMgr::DMTransaction* transaction, const char* text, std::int32_t accepted,
                                      const char* stepNo, const char* stepName) {
    const Util::Trace trace;
    return ExecuteAccepting({trace, transaction->GetSQLCA(), stepName, stepNo}, text, accepted, accepted);
}

bool DMSchemaUpgrade::ExecuteWithSkip2(DBMgr::DMTransaction* transaction, const char* text, std::int32_t accepted1,
                                       std::int32_t accepted2, const char* stepNo, const char* stepName) {
    const Util::Trace trace;
    return ExecuteAccepting({trace, transaction->GetSQLCA(), stepName, stepNo}, text, accepted1, accepted2);
}

// Creates the table and then grants on it. If the table exists, the missing remark decides whether
// the grants are sent again. Empty arguments or a missing SQLCA end the call before any SQL is
// sent.
bool DMSchemaUpgrade::CreateTable(DBMgr::DMTransaction* transaction, const char* owner, const char* table,
                                  const char* columns, const char* stepNo, const char* stepName) {
    const Util::Trace trace;
    const LegacySession session{trace, transaction->GetSQLCA(), stepName, stepNo};
    if (IsEmpty(owner) || IsEmpty(table) || IsEmpty(columns) || session.sqlca == nullptr)
        return false;

    // Only the owner goes through Identifier; table and columns enter the statement as they are,
    // so they must already be valid SQL.
    if (session.Execute(Util::Concat("CREATE TABLE ", Sql::Identifier(owner), ".", table, " (", columns, ");"))) {
        session.LogCompleted();
        return session.GrantOnTable(table);
    }
    // Still the code of the CREATE, since no other statement has run in between.
    if (session.sqlca->sqlcode != kAlreadyExists)
        return false;
    session.LogSkipped();
    // It may be an earlier attempt's, cut off before its grants.
    bool uncommented = false;
    if (!session.IsUncommented(table, uncommented))
        return false;
    // A table with a remark is left alone and counts as done. One without gets both grants, which
    // does no harm if it already had them.
    return !uncommented || session.GrantOnTable(table);
}

// Tries CREATE first and falls back to ALTER with the same definition if the object exists. A new
// object always goes on to the grant, while an altered one does so only with FirstMade::Here.
// Triggers stop before the grant in both cases.
bool DMSchemaUpgrade::CreateOrReplaceObject(DBMgr::DMTransaction* transaction, StoredObjectType kind, const char* owner,
                                            const char* name, const char* body, const char* stepNo,
                                            const char* stepName, FirstMade firstMade) {
    const Util::Trace trace;
    const LegacySession session{trace, transaction->GetSQLCA(), stepName, stepNo};
    const char* keyword = KeywordOf(kind);
    if (IsEmpty(owner) || IsEmpty(body) || session.sqlca == nullptr || keyword == nullptr)
        return false;

    // Has to live to the end of the function, because name may later point into its buffer.
    const Util::TString qualified = Util::Concat(Sql::Identifier(owner), ".", name);
    const Util::TString definition = Util::Concat(keyword, " ", qualified, " ", body, ";");
    dbpp_execute_imm(session.sqlca, Util::Concat("CREATE ", definition).c_str(), 1);
    // Only kAlreadyExists is kept from the host; other errors are reported here, and the last
    // branch then just returns false.
    const std::int32_t code = session.Result(kAlreadyExists);
    if (code == kAlreadyExists) {
        session.LogSkipped();
        if (!session.Execute(Util::Concat("ALTER ", definition)))
            return false;
        trace.Log("S2S %s: step %s%s completed -- OBJECT UPDATED", stepName, stepNo, kMainSuffix);
        if (firstMade == FirstMade::Before)
            return true;
        // An earlier attempt's, perhaps cut off before its grant. A later step may have given another owner an object
        // of that name, so this grant names the owner.
        name = qualified.c_str();
    } else if (code == 0) {
        session.LogCompleted();
    } else {
        return false;
    }
    if (kind == StoredObjectType::Trigger) // nothing can be granted on a trigger
        return true;

    // CompareStrings answers 0 for equal text, so views get the four table rights, and procedures
    // and functions get EXECUTE.
    const char* rights = Util::CompareStrings(keyword, "VIEW", 0) == 0 ? "INSERT, SELECT, UPDATE, DELETE" : "EXECUTE";
    // name is unqualified after a fresh CREATE and carries the owner after an ALTER.
    if (!session.Execute(Util::Concat("grant ", rights, " on ", name, " to ZVUserGroup")))
        return false;
    session.LogCompleted(kFollowUpSuffix);
    return true;
}

// Copies the owner's name into the caller's buffer, which is left untouched on any failure. The
// commit keeps the default owner row that ReadOwner may have inserted.
bool DMSchemaUpgrade::GetSchemaOwner(DBMgr::DMTransaction* transaction, char* owner, std::uint64_t size,
                                     const char* stepNo, const char* stepName) {
    const Util::Trace trace;
    const LegacySession session{trace, transaction->GetSQLCA(), stepName, stepNo};
    OwnerName name{};
    if (session.sqlca == nullptr || !session.ReadOwner(name) || !session.Commit())
        return false;
    const std::size_t length = std::strlen(name.data());
    // The terminator needs room too: "ZVAdminGroup" has 12 characters, so a size of 12 is refused
    // and 13 is enough. A longer name fails rather than being cut short.
    if (length >= size)
        return false;
    std::memcpy(owner, name.data(), length + 1);
    return true;
}
