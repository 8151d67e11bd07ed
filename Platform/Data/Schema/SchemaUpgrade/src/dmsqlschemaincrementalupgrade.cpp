// Defines every incremental step from its line in the step table and its file of statements.
#include "Sql/Incremental.h"
#include "StatementFrame.h"
#include "dmschemaupgrade.h"

namespace {

FrameState g_frame;

// The steps are expanded from the step table, but their scopes name this file.
constexpr Util::Where kThisFile;

// The first step on this frame also checks the client library's version.
constexpr SchemaVersion kFirstStep = MakeSchemaVersion(43, 1);

} // namespace

#define LEGACY_STEP(major, minor, name, weight)
#define INCREMENTAL_STEP(major, minor, name, weight)                                                                   \
    Util::Status DMSchemaUpgrade::DBSQLSchemaUpgrade_##name(DBMgr::DMTransaction* transaction,                         \
                                                            CDBProgressCallback* progress) {                           \
        const auto& statements = Sql::kStep_##major##_##minor;                                                         \
        constexpr auto count = std::tuple_size_v<std::remove_cvref_t<decltype(statements)>>;                           \
        static_assert(count == (weight), "step " #major "." #minor ": the weight must be the number of statements");   \
        return RunStatements(g_frame, {#name, statements, MakeSchemaVersion(major, minor) == kFirstStep}, transaction, \
                             progress, Util::Where().InModule(kThisFile.Module()));                                    \
    }

#include "IncrementalSteps.def"
