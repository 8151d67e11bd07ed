/*
 * Runs the statements of one step in order, checks the result code after each and commits once at
 * the end. RunStatements stores the transaction and its SQLCA in the module's FrameState, SendAll
 * records each code there, and CheckConditionFailed judges it from there. A code for work already
 * done lets the step go on, so a step can be repeated after an interrupted attempt. Any other code
 * ends it before the commit.
 */
#include "StatementFrame.h"

#include "SqlClient.h"
#include "SqlCodes.h"
#include "Util/Trace.h"

#include <algorithm>

namespace {

// Work that is already done, and statements that found no row to work on.
constexpr std::int32_t kSkipCodes[] = {
    kAlreadyExists,      kIndexExists,  kPrimaryKeyExists,  kNoPrimaryKey,  kTableNotFound, kColumnNotFound,
    kForeignKeyNotFound, kDuplicateKey, kProcedureNotFound, kAlreadyMember, kEventExists,   kNoRow,
};

bool SendAll(FrameState& state, const StatementList& step, CDBProgressCallback* progress) {
    Util::TString text;
    for (const Sql::Text& statement : step.statements) {
        // One tick for each statement, counted before it is sent, so skipped statements advance
        // the progress as well.
        progress->Advance(1);
        ++state.s_statementCounter;
        // AppendTo only appends; without this the previous statement would be sent again in front
        // of this one.
        text.Clear();
        statement.AppendTo(text);
        // Comparing addresses picks out the first statement, so the check runs once, before
        // anything is sent.
        if (step.verifiesClientVersion && &statement == step.statements.data())
            db_verify_version_17();
        dbpp_execute_imm(state.s_sqlca, text.c_str(), 1);
        state.s_lastSqlCode = state.s_sqlca->sqlcode;
        if (CheckConditionFailed(state))
            return false;
    }
    return true;
}

bool Commit(SQLCA* sqlca) {
    dbpp_commit(sqlca, 0);
    return sqlca->sqlcode == 0;
}

} // namespace

bool CheckConditionFailed(FrameState& state) {
    const Util::Where where;
    const Util::SourceContext context{where.Module(), where.Line(), __func__, where.Function()};
    const bool completed = state.s_lastSqlCode == 0;
    // Skipped codes are logged with the running statement number but are not reported to the host.
    if (completed || std::ranges::count(kSkipCodes, state.s_lastSqlCode) != 0) {
        Util::LogLine(context, completed ? "S2S %s: step %d completed" : "S2S %s: step %d skipped", "",
                      static_cast<int>(state.s_statementCounter));
        return false;
    }
    if (Sql::ReportError(state.s_sqlca, context) == DBMgr::ErrorHandlerCodes::NotifyTransaction)
        state.s_transaction->OnSqlError();
    return true;
}

Util::Status RunStatements(FrameState& state, const StatementList& step, DBMgr::DMTransaction* transaction,
                           CDBProgressCallback* progress, const Util::Where& where) {
    // Must be set before SendAll, because CheckConditionFailed notifies this transaction when the
    // host's handler asks for it.
    state.s_transaction = transaction;
    const Util::Trace trace(where);
    state.s_sqlca = transaction->GetSQLCA();
    if (state.s_sqlca == nullptr)
        return trace.Report(Util::Status::GetNullArgument());

    trace.Log("S2S %s: Starting update function ...", step.shortName);
    // A failed statement short-circuits the commit, while the finishing line is logged either way.
    const bool done = SendAll(state, step, progress) && Commit(state.s_sqlca);
    trace.Log("S2S %s: Finishing update function ...", step.shortName);
    return trace.Report(done ? Util::Status::GetSucceeded() : Util::Status::GetFailed());
}
