// Sending, judging and logging the statements of one numbered group: what the SQL helpers and the legacy frame share.
#pragma once

#include "SqlClient.h"
#include "StepLabels.h"
#include "Util/TString.h"
#include "Util/Trace.h"

#include <array>
#include <functional>

// A schema owner's name as the file holds it.
using OwnerName = std::array<char, 129>;

struct LegacySession {
    const Util::Trace& trace;
    SQLCA* sqlca;
    const char* tag;
    const char* label;

    // The code of the last client call, reported to the host if it is an error other than the two named.
    std::int32_t Result(std::int32_t unreported1 = 0, std::int32_t unreported2 = 0) const;

    // True when the answer is exactly 0.
    bool Execute(const Util::TString& text) const;
    bool Commit() const;

    void LogCompleted(const char* suffix = kMainSuffix) const { trace.Log(kCompletedLine, tag, label, suffix); }
    void LogSkipped(const char* suffix = kMainSuffix) const { trace.Log(kSkippedLine, tag, label, suffix); }

    // The two grants that every new table gets, and their log line.
    bool GrantOnTable(const char* table) const;

    // Whether the table carries no comment, which tells an earlier attempt's table from a later step's. Release 20.0
    // comments the tables of the legacy steps and rebuilds some with no grant, and no legacy step comments a table:
    // the grants of a table with a comment are those later steps'.
    // A blank that ends `table` is no part of its name. False when the question fails.
    bool IsUncommented(const char* table, bool& uncommented) const;

    // Reads the schema owner, first recording the default owner in a file that names none. Does not commit.
    // `afterRepair` runs after each of the two passes that such a file takes.
    bool ReadOwner(OwnerName& owner, const std::function<void()>& beforeRead = {},
                   const std::function<void()>& afterRepair = {}) const;
};
