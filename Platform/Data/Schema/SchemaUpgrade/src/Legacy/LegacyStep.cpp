#include "Legacy/LegacyStep.h"

#include <algorithm>
#include <string_view>

namespace {

struct Wording {
    const char* start;
    const char* closing;
};

Wording WordingOf(Spacing spacing) {
    switch (spacing) {
    case Spacing::Tab:
        return {"S2S %s: Starting\tupdate process ...", "S2S %s: Update process completed\twith status: %s"};
    case Spacing::TabAtStart:
        return {WordingOf(Spacing::Tab).start, WordingOf(Spacing::Blank).closing};
    case Spacing::Padded:
        return {"S2S %s: Starting      update process ...", "S2S %s: Update process completed  with status: %s"};
    case Spacing::Blank:
        break;
    }
    return {"S2S %s: Starting update process ...", "S2S %s: Update process completed with status: %s"};
}

} // namespace

LegacyStep::LegacyStep(DBMgr::DMTransaction* transaction, CDBProgressCallback* progress, const char* tag, Frame frame,
                       const Util::Where& where)
    : m_trace(where), m_transaction(transaction), m_progress(progress),
      m_frame(frame), m_session{m_trace, transaction != nullptr ? transaction->GetSQLCA() : nullptr, tag,
                                kStepLabels[0]},
      m_failed(m_session.sqlca == nullptr) {
    if (Ok() && frame.logsStart)
        m_trace.Log(WordingOf(frame.spacing).start, tag);
}

Util::Status LegacyStep::Finish(const Util::Status& success) {
    if (m_session.sqlca == nullptr)
        return m_trace.Report(Util::Status::GetNullArgument());
    if (m_frame.commits)
        Commit();
    LogClosingLine();
    if (m_frame.advancesAtClose)
        Pump();
    m_transaction->EndStep(m_session.sqlca->sqlcode);
    if (m_failed && m_frame.rollsBack) {
        dbpp_rollback(m_session.sqlca, 0);
        m_session.Result();
    }
    return m_trace.Report(m_failed ? Util::Status::GetFailed() : success);
}

Util::Status LegacyStep::FinishEmpty() {
    if (m_session.sqlca == nullptr)
        return m_trace.Report(Util::Status::GetNullArgument());
    LogClosingLine();
    m_progress->Advance(1);
    return m_trace.Report(Util::Status::GetSucceeded());
}

void LegacyStep::LogClosingLine() const {
    m_trace.Log(WordingOf(m_frame.spacing).closing, m_session.tag, m_failed ? "errors occurred." : "successful.");
}

bool LegacyStep::BeginGroup() {
    if (m_failed)
        return false;
    m_progress->Advance(1);
    m_session.label = kStepLabels.at(++m_group);
    return true;
}

bool LegacyStep::Run(Statement statement, Rule rule, const char* skipSuffix) {
    if (m_failed)
        return false;
    if (statement.built)
        dbpp_execute_imm(m_session.sqlca, statement.text, 1);
    else
        dbpp_prepare_exec_drop(m_session.sqlca, statement.text, nullptr, nullptr);
    return Judge(rule, skipSuffix);
}

bool LegacyStep::Judge(Rule rule, const char* skipSuffix) {
    const std::int32_t code = m_session.Result();
    if (code != 0 && std::ranges::count(rule.skipCodes, code) != 0) {
        m_session.LogSkipped(skipSuffix);
        return false;
    }
    if (code == 0 || (code > 0 && rule.acceptsWarnings))
        return true;
    if (code == kNullNotAllowed && rule.logsNullValues)
        m_trace.Log("S2S %s: null values discovered in %s step", m_session.tag, m_session.label);
    Fail();
    return false;
}

void LegacyStep::Commit() {
    if (Ok() && !m_session.Commit())
        Fail();
}

std::int32_t LegacyStep::Count(const char* select) {
    if (m_failed)
        return 0;
    std::int32_t count = 0;
    SQLDA output = Sql::Descriptor(Sql::IntegerVariable(count));
    dbpp_prepare_exec_drop(m_session.sqlca, select, nullptr, &output);
    return Judge() ? count : 0;
}

Util::TString LegacyStep::Qualified(const char* name) const {
    return Util::Concat(Sql::Identifier(m_owner.data()), ".", name);
}

void LegacyStep::LookUpOwner(OwnerLookup lookup) {
    const auto beforeRead = [&] {
        if (lookup.verifiesClientVersion)
            db_verify_version_17();
    };
    if (BeginGroup() && !m_session.ReadOwner(m_owner, beforeRead, [this] { Pump(); }))
        Fail();
    if (lookup.commits)
        Commit();
}

void LegacyStep::Send(Statement statement, Rule rule, const char* suffix) {
    if (BeginGroup() && Run(statement, rule))
        m_session.LogCompleted(suffix);
}

void LegacyStep::CommitAsGroup() {
    if (!BeginGroup())
        return;
    Commit();
    if (Ok())
        m_session.LogCompleted();
}

void LegacyStep::SendPair(Statement first, Rule firstRule, Statement second, Rule secondRule, PairLog log,
                          const std::optional<Repair>& repair) {
    if (!BeginGroup())
        return;
    const char* suffix = log == PairLog::WithFollowUp ? kFollowUpSuffix : kMainSuffix;
    if (Run(first, firstRule)) {
        if (log != PairLog::Once)
            m_session.LogCompleted();
    } else if (!FoundItDone() || !repair || !StillToDo(*repair, suffix)) {
        return;
    }
    if (Run(second, secondRule, suffix))
        m_session.LogCompleted(suffix);
}

bool LegacyStep::StillToDo(const Repair& repair, const char* suffix) {
    if (repair.unfinished.Length() != 0 && Count(repair.unfinished.c_str()) == 0)
        return false;
    const std::int32_t refusing = repair.refusing.Length() == 0 ? 0 : Count(repair.refusing.c_str());
    if (!Ok())
        return false;
    if (refusing == 0)
        return true;
    const Util::TString refusal = Util::Formatted("%d %s %s, which is left out", static_cast<int>(refusing),
                                                  refusing == 1 ? "row refuses" : "rows refuse", repair.object.c_str());
    DBMgr::DBManager::ErrorHandler(m_trace.Context(), repair.refusal, refusal.c_str(), 0);
    m_trace.Log("S2S %s: step %s%s skipped -- %s", m_session.tag, m_session.label, suffix, refusal.c_str());
    return false;
}

void LegacyStep::LockAndSend(Statement lock, Statement statement, Rule rule) {
    if (!BeginGroup() || !Run(lock))
        return;
    m_trace.Log("S2S %s: lock for step %s%s completed", m_session.tag, m_session.label, kMainSuffix);
    Pump();
    if (Run(statement, rule))
        m_session.LogCompleted();
}

void LegacyStep::CreateTable(const char* table, const char* columns) {
    const std::string_view name = table;
    const char* gap = !name.empty() && name.back() == ' ' ? "(" : " (";
    if (!BeginGroup())
        return;
    if (Run(Util::Concat("create table ", Qualified(table), gap, columns, ");"), Skip(kAlreadyExists))) {
        m_session.LogCompleted();
    } else {
        bool uncommented = false;
        if (FoundItDone() && !m_session.IsUncommented(table, uncommented))
            Fail();
        if (!uncommented)
            return;
    }
    if (!m_session.GrantOnTable(table))
        Fail();
}

void LegacyStep::AlterProcedure(const char* name, const Sql::Text& definition) {
    Send(Util::Concat("alter procedure ", Qualified(name), definition.Join()));
}

void LegacyStep::SkipGroup() {
    if (BeginGroup())
        m_session.LogSkipped();
}

void LegacyStep::GetSchemaOwner() {
    if (BeginGroup() &&
        !DMSchemaUpgrade::GetSchemaOwner(m_transaction, m_owner.data(), m_owner.size(), m_session.label, m_session.tag))
        Fail();
}

void LegacyStep::ExecuteWithSkip(Statement statement, std::int32_t accepted) {
    if (BeginGroup() &&
        !DMSchemaUpgrade::ExecuteWithSkip(m_transaction, statement.text, accepted, m_session.label, m_session.tag))
        Fail();
}

void LegacyStep::ExecuteWithSkip2(Statement statement, std::int32_t accepted1, std::int32_t accepted2) {
    if (BeginGroup() && !DMSchemaUpgrade::ExecuteWithSkip2(m_transaction, statement.text, accepted1, accepted2,
                                                           m_session.label, m_session.tag))
        Fail();
}

void LegacyStep::CreateTableByHelper(const char* table, const char* columns) {
    if (BeginGroup() &&
        !DMSchemaUpgrade::CreateTable(m_transaction, m_owner.data(), table, columns, m_session.label, m_session.tag))
        Fail();
}

void LegacyStep::CreateOrReplaceObject(DMSchemaUpgrade::StoredObjectType kind, const char* name, Statement body,
                                       FirstMade firstMade) {
    if (BeginGroup() && !DMSchemaUpgrade::CreateOrReplaceObject(m_transaction, kind, m_owner.data(), name, body.text,
                                                                m_session.label, m_session.tag, firstMade))
        Fail();
}

void LegacyStep::CreateOrReplaceProcedure(const char* name, const Sql::Text& definition, FirstMade firstMade) {
    CreateOrReplaceObject(DMSchemaUpgrade::StoredObjectType::Procedure, name, definition.Join(), firstMade);
}
