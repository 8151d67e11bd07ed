// The fixed step that drops derived objects before the incremental steps run.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The comparison covers the length too: a run that returns one code more or fewer than 44 fails,
// even if all of them are 0.
const std::vector<int> kAllCompleted(44, 0);

TEST(Cleanup, PassesAFileWithoutTheObjectsOrTheirOwners) {
    EXPECT_EQ(Company::At("0.0").Run("cleanup").Codes(), kAllCompleted);
}

TEST(Cleanup, DropsEachKindOfObjectButNotItsNamesakeOfAnotherOwner) {
    Company company = Company::At("0.0");
    // The two report groups must exist before views can be created for them. v_PriceRule is
    // created for both, so that a drop which looked at the name alone would show.
    company.Execute(R"(
        GRANT CONNECT TO ZVAdvancedReportGroup;
        GRANT CONNECT TO ZVReportAdminGroup;
        go
        CREATE MATERIALIZED VIEW ZVAdminGroup.mv_search_data AS SELECT todo_id FROM ZVAdminGroup.abmc_todo
        go
        CREATE MATERIALIZED VIEW ZVAdminGroup.mv_bill_sn AS SELECT todo_id FROM ZVAdminGroup.abmc_todo
        go
        CREATE VIEW ZVAdvancedReportGroup.v_PriceRule AS SELECT 1 AS one
        go
        CREATE VIEW ZVReportAdminGroup.v_CustomFieldsForItems AS SELECT 1 AS one
        go
        CREATE VIEW ZVReportAdminGroup.v_PriceRule AS SELECT 1 AS one
        go
        CREATE FUNCTION ZVAdminGroup.GetCfInt() RETURNS INT BEGIN RETURN 1; END
        go
        CREATE PROCEDURE ZVAdminGroup.GetPriceRuleEntityPairs() BEGIN RETURN; END
        go
        CREATE EVENT ZVAdminGroup.RefreshMvSearchDataOnIdleEvent HANDLER BEGIN MESSAGE 'idle'; END
        go
        GRANT CONNECT TO idler IDENTIFIED BY secret;
        SET OPTION idler.login_procedure = '';)");
    // The connection bears the event's name, as a running handler's would, and stays held while
    // the step runs. The step must complete all the same.
    const auto runningEvent = company.Database().LogIn("idler", "secret", {{"Name", "RefreshMvSearchDataOnIdleEvent"}});

    EXPECT_EQ(company.Run("cleanup").Codes(), kAllCompleted);

    // The owner is part of the row, because the name v_PriceRule alone would not tell which of the
    // two views was left.
    EXPECT_THAT(company.Rows("SELECT USER_NAME(creator), table_name FROM SYS.SYSTAB WHERE table_name IN "
                             "('mv_search_data', 'mv_bill_sn', 'v_PriceRule', 'v_CustomFieldsForItems')"),
                ElementsAre("ZVReportAdminGroup|v_PriceRule"));
    EXPECT_THAT(
        company.Rows("SELECT 1 FROM SYS.SYSPROCEDURE WHERE proc_name IN ('GetCfInt', 'GetPriceRuleEntityPairs')"),
        IsEmpty());
    EXPECT_THAT(company.Rows("SELECT 1 FROM SYS.SYSEVENT WHERE event_name LIKE 'Refresh%'"), IsEmpty());
}

TEST(Cleanup, KeepsTheSearchDataOnceItIsATable) {
    Company company = Company::At("0.0");
    // After this step mv_search_data accepts an INSERT, which a materialized view would refuse.
    // The cleanup must therefore go by the kind of object and not just by its name.
    company.Run("78.9");
    company.Execute("INSERT INTO mv_search_data (entity_id, search_data) VALUES (7, 'Alder')");

    EXPECT_EQ(company.Run("cleanup").Codes(), kAllCompleted);

    // The row itself is checked, since a table dropped and created anew would also be there, but
    // empty.
    EXPECT_EQ(company.Value("SELECT entity_id, search_data FROM mv_search_data"), "7|Alder");
}

} // namespace
} // namespace Testing
