// The fixed step that drops the derived objects which must not survive an upgrade.
#include "Sql/Cleanup.h"
#include "StatementFrame.h"
#include "dmschemaupgrade.h"

Util::Status DMSchemaUpgrade::DBSQLSchemaUpgrade_ZV_PreUpgrade_Cleanup(DBMgr::DMTransaction* transaction,
                                                                       CDBProgressCallback* progress) {
    static_assert(Sql::kCleanup.size() == kCleanupWeight, "the weight must be the number of statements");
    static FrameState frame;
    return RunStatements(frame, {"ZV_PreUpgrade_Cleanup", Sql::kCleanup, true}, transaction, progress);
}
