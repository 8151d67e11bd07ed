// The frame of the legacy steps. It ticks, labels, logs, reports and classifies, and does nothing more after the first
// failure, so that a step reads as its list of statements.
#pragma once

#include "LegacySession.h"
#include "SqlCodes.h"
#include "SqlText.h"
#include "Util/Text.h"
#include "dmschemaupgrade.h"

#include <array>
#include <optional>

// Which result codes let a step go on. By default only 0 does.
struct Rule {
    std::array<std::int32_t, 3> skipCodes{}; // count as already done
    bool acceptsWarnings = false;
    bool logsNullValues = false;

    constexpr Rule OrWarning() const { return {skipCodes, true, logsNullValues}; }
    constexpr Rule WithNullCheck() const { return {skipCodes, acceptsWarnings, true}; }
};

constexpr Rule kExact;

constexpr Rule Skip(std::int32_t first, std::int32_t second = 0, std::int32_t third = 0) {
    return {{first, second, third}};
}

// A constant text is prepared, executed and dropped; a text built at run time is executed immediately.
struct Statement {
    Statement(const char* fixed) : text(fixed), built(false) {}
    Statement(const Util::TString& assembled) : text(assembled.c_str()), built(true) {}

    const char* text;
    bool built;
};

// What separates the words of a step's first and last log line.
enum class Spacing { Blank, Tab, TabAtStart, Padded };

struct Frame {
    Spacing spacing = Spacing::Tab;
    bool commits = false;   // at the end, when nothing failed
    bool rollsBack = false; // at the end, when something failed
    bool advancesAtClose = true;
    bool logsStart = true;
};

struct OwnerLookup {
    bool commits = true;
    bool verifiesClientVersion = false;
};

// The log lines of a group of two statements.
enum class PairLog {
    Once,        // one line, after the second statement
    Each,        // the same line after each
    WithFollowUp // one line after each, the second marked ".A"
};

// What a group makes sure of where its creation or addition found the object there (see LegacyStep::FoundItDone).
struct Repair {
    Util::TString unfinished; // a count, not 0 while the work is still to do; empty: to do without asking
    Util::TString refusing;   // a count of the rows that would refuse the work; empty where no row can
    Util::TString object;     // what the report and the log line of a refusal name
    std::int32_t refusal = 0; // the code that the server would answer
};

// Made sure of without asking.
inline Repair Always() {
    return {};
}

using FirstMade = DMSchemaUpgrade::FirstMade;

class LegacyStep {
public:
    LegacyStep(DBMgr::DMTransaction* transaction, CDBProgressCallback* progress, const char* tag, Frame frame = {},
               const Util::Where& where = {});

    // Groups that the step sends itself. Each takes one tick and the next label.
    void LookUpOwner(OwnerLookup lookup = {});
    void Send(Statement statement, Rule rule = kExact, const char* suffix = kMainSuffix);
    void CommitAsGroup();
    // The second statement is sent when the first succeeded. Where the first found its object there (see
    // FoundItDone), it is sent only with a repair, and where StillToDo finds it still to do.
    void SendPair(Statement first, Rule firstRule, Statement second, Rule secondRule, PairLog log = PairLog::Once,
                  const std::optional<Repair>& repair = std::nullopt);
    void LockAndSend(Statement lock, Statement statement, Rule rule);
    // Creates the owner's table and grants on it; where it exists, grants as long as it carries no comment (see
    // LegacySession::IsUncommented). A blank that ends `table` stays in every text.
    void CreateTable(const char* table, const char* columns);
    // `definition` is what follows the name of the owner's procedure: its parameter list and body.
    void AlterProcedure(const char* name, const Sql::Text& definition);
    // Sends nothing: the step has found the group's work done.
    void SkipGroup();

    // Groups that go through the SQL helpers. Each takes one tick and the next label.
    void GetSchemaOwner();
    void ExecuteWithSkip(Statement statement, std::int32_t accepted);
    void ExecuteWithSkip2(Statement statement, std::int32_t accepted1, std::int32_t accepted2);
    void CreateTableByHelper(const char* table, const char* columns);
    void CreateOrReplaceObject(DMSchemaUpgrade::StoredObjectType kind, const char* name, Statement body,
                               FirstMade firstMade);
    void CreateOrReplaceProcedure(const char* name, const Sql::Text& definition, FirstMade firstMade);

    // No tick and no label.
    void Commit();
    // The number that `select` yields; 0 once the step has failed.
    std::int32_t Count(const char* select);
    Util::Status Finish(const Util::Status& success = Util::Status::GetSucceeded());
    // Ends a step that only holds a version's place: the closing line, then its one tick.
    Util::Status FinishEmpty();

    // The looked-up owner, a point and `name`.
    Util::TString Qualified(const char* name) const;

    // The pieces that groups are made of, for the steps that have a shape of their own.
    bool Ok() const { return !m_failed; }
    void Fail() { m_failed = true; }
    // Takes a tick and the next label; false, doing nothing, after a failure.
    bool BeginGroup();
    // Makes `number` the label of the next group.
    void NextLabel(std::size_t number) { m_group = number - 1; }
    // Moves the dialog on by nothing, which keeps it responsive.
    void Pump() { m_progress->Advance(0); }
    // True when the statement succeeded. Logs a skip but not a success.
    bool Run(Statement statement, Rule rule = kExact, const char* skipSuffix = kMainSuffix);
    // The same for a client call that the step has made itself.
    bool Judge(Rule rule = kExact, const char* skipSuffix = kMainSuffix);
    const LegacySession& Session() const { return m_session; }
    // The server commits each definition as it runs it, so an earlier attempt may have stopped between a creation or
    // addition and what follows it: its grants, the tightening to NOT NULL, its key. Where the creation now answers
    // "already exists", what follows is sent again where it is still to do; each such statement is harmless to repeat.
    bool FoundItDone() const { return Ok() && m_session.sqlca->sqlcode == kAlreadyExists; }
    // Whether the repair's work is still to do. Where the file's rows would refuse it, it is reported and logged as
    // left out, and the step goes on as it would without the repair; `suffix` is that of the log line.
    bool StillToDo(const Repair& repair, const char* suffix = kMainSuffix);

private:
    void LogClosingLine() const;

    const Util::Trace m_trace;
    DBMgr::DMTransaction* m_transaction;
    CDBProgressCallback* m_progress;
    Frame m_frame;
    LegacySession m_session;
    OwnerName m_owner{};
    std::size_t m_group = 0;
    bool m_failed;
};

// Opens the definition of the step that the step table lists under `name`.
#define DEFINE_LEGACY_STEP(name)                                                                                       \
    Util::Status DMSchemaUpgrade::DBSQLSchemaUpgrade##name(DBMgr::DMTransaction* transaction,                          \
                                                           CDBProgressCallback* progress)
