// The fixed step that re-creates every view, routine and event in its current form, with its grants.
#include "Sql/Current.h"
#include "StatementFrame.h"
#include "dmschemaupgrade.h"

Util::Status DMSchemaUpgrade::DBSQLSchemaUpgrade_ZV_PostUpgrade_Create(DBMgr::DMTransaction* transaction,
                                                                       CDBProgressCallback* progress) {
    static_assert(Sql::kCurrent.size() == kCreateWeight, "the weight must be the number of statements");
    static FrameState frame;
    return RunStatements(frame, {"ZV_PostUpgrade_Create", Sql::kCurrent, true}, transaction, progress);
}
