// The frame of the incremental and fixed steps: a list of statements, each sent once and checked, then one commit.
#pragma once

#include "Host/Database.h"
#include "SqlText.h"
#include "Util/Trace.h"

#include <span>

// Each source module that runs steps keeps one of these for the life of the process.
struct FrameState {
    DBMgr::DMTransaction* s_transaction = nullptr;
    SQLCA* s_sqlca = nullptr;
    std::uint32_t s_statementCounter = 0; // never reset
    std::int32_t s_lastSqlCode = 0;
};

struct StatementList {
    const char* shortName;
    std::span<const Sql::Text> statements;
    bool verifiesClientVersion;
};

// True when the step must stop after the statement that it has just run.
bool CheckConditionFailed(FrameState& state);

Util::Status RunStatements(FrameState& state, const StatementList& step, DBMgr::DMTransaction* transaction,
                           CDBProgressCallback* progress, const Util::Where& where = {});
