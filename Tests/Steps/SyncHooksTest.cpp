// The synchronization hooks of step 39.8. The tests play the synchronization client: they fill #hook_dict and call.
#include "Tests/Support/Tables.h"
#include "upgradeengine.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kDownload = "CALL sp_hook_dbmlsync_download_begin()";
constexpr const char* kUpgrade = "CALL sp_hook_dbmlsync_schema_upgrade()";
constexpr const char* kBlocking = "SELECT CONNECTION_PROPERTY('blocking')";

Company Synchronizing(const std::string& work = "run_patch") {
    Company company = Company::At("39.8");
    company.Execute(R"(
        CREATE LOCAL TEMPORARY TABLE #hook_dict (name VARCHAR(128), value VARCHAR(10240)) ON COMMIT PRESERVE ROWS
        go
        INSERT INTO #hook_dict VALUES ('MobiLink user', 'shop "1"'), ('publication_1', 'B'), ('Publication_0', 'A'),
            ('script version', 'v1'), ('SQL code', '-141'), ('SQL state', '42W33'), ('error id', '12'),
            ('error message', 'no line')
        go
        SET TEMPORARY OPTION blocking = 'On'
        go
        INSERT INTO cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('DbmlsyncSchemaUpgradeFlag', ')" +
                    work + "')");
    return company;
}

TEST(SyncHooks, TheHostCanInstallThemOutsideAnUpgradeAndAgain) {
    Company company = Company::Before("39.8");
    StandIn::CompanyFile file(company.Database());
    StandIn::Host host;
    EXPECT_FALSE(UpgradeEngine::InsertSyncPublicationUpdateMechanism().Succeeded()); // there is no transaction

    host.currentTransaction = &file.transaction;
    EXPECT_TRUE(UpgradeEngine::InsertSyncPublicationUpdateMechanism().Succeeded());
    EXPECT_THAT(host.reports, IsEmpty());
    company.Execute(R"(INSERT INTO patch_sql_source (sync_user) VALUES ('kept')
                       go
                       ALTER PROCEDURE ZVAdminGroup.check_if_in_dbmlsync() BEGIN END)");

    EXPECT_TRUE(UpgradeEngine::InsertSyncPublicationUpdateMechanism().Succeeded());
    EXPECT_EQ(company.Value("SELECT sync_user FROM patch_sql_source"), "kept");
    EXPECT_EQ(company.Code("CALL check_if_in_dbmlsync()"), -30000);
}

TEST(SyncHooks, RefuseToRunOutsideTheClientOrWithoutADownload) {
    Company outside = Company::At("39.8");
    for (const char* hook : {kDownload, kUpgrade}) {
        const StandIn::Sql::Result result = outside.Connection().Execute(hook);
        EXPECT_EQ(result.code, -30000);
        EXPECT_THAT(result.message, HasSubstr("You are not allowed to call this procedure outside of dbmlsync"));
    }
    EXPECT_EQ(outside.Value("SELECT CONNECTION_PROPERTY('On_TSQL_error')"), "stop");

    Company company = Synchronizing();
    EXPECT_EQ(company.Code(kUpgrade), -30001);
    company.Execute(R"(CREATE LOCAL TEMPORARY TABLE #hook_flag (flag INTEGER) ON COMMIT PRESERVE ROWS
                       go
                       INSERT INTO #hook_flag VALUES (1))");
    EXPECT_EQ(company.Code(kUpgrade), -30001) << "a flag without the lock";

    EXPECT_EQ(company.Code(kDownload), -110) << "the flag exists";
    EXPECT_EQ(company.Value(kBlocking), "On");
    company.Execute("DROP TABLE #hook_flag");
    company.Execute(kDownload);
    company.Execute(kUpgrade);
    EXPECT_EQ(company.Code(kUpgrade), -30001) << "one pass for each download";
}

TEST(SyncHooks, LogTheClientsErrors) {
    Company company = Synchronizing();
    EXPECT_EQ(company.Value("SELECT hook_dict('absent')"), "NULL");
    company.Execute("CALL sp_hook_dbmlsync_sql_error()\ngo\nCALL sp_hook_dbmlsync_all_error()");
    EXPECT_THAT(company.Rows("SELECT sync_user, sync_pubs, source_script_version, target_script_version, sql_text, "
                             "sql_code, sql_state, sql_message FROM patch_sql_audit_log ORDER BY id"),
                ElementsAre(testing::StartsWith("shop \"1\"|A,B|v1|<sp_hook_dbmlsync_sql_error>|NULL|-141|42W33|"),
                            "shop \"1\"|A,B|v1|<sp_hook_dbmlsync_all_error>|NULL|-141|42W33|"
                            "error id=12; error message=no line"));
}

TEST(SyncHooks, RunAndLogOnlyThePatchThatThisDownloadBringsForThisUser) {
    Company company = Synchronizing("Run_Patch");
    const auto synchronize = [&](const std::string& lines) {
        company.Execute(kDownload);
        company.Execute("INSERT INTO patch_sql_source (sync_user, target_script_version, line, text) VALUES " + lines);
        company.Execute(kUpgrade);
        EXPECT_EQ(company.Value(kBlocking), "On");
    };
    synchronize(R"(('shop "1"', 'v2', 2, 'patched (n INTEGER)'), ('shop "1"', 'v2', 1, 'CREATE TABLE'))");
    synchronize(R"(('shop "1"', 'v3', 3, ' '), ('another', 'v3', 1, 'DROP TABLE patched'))");
    synchronize(R"(('shop "1"', 'v4', 4, 'DROP TABLE absent'))");

    EXPECT_THAT(company.Rows("SELECT * FROM patched"), IsEmpty());
    EXPECT_THAT(company.Rows(
                    "SELECT target_script_version, sql_text, sql_code, sql_state FROM patch_sql_audit_log ORDER BY id"),
                ElementsAre("v2|CREATE TABLE\npatched (n INTEGER)|0|00000", "v4|DROP TABLE absent|-141|42W33"));
}

// The stand-in keeps no publications, so the table order that the hook extends is empty.
TEST(SyncHooks, PublishThePatchTablesAndThenWaitForPatches) {
    Company company = Synchronizing("publish_patch");
    company.Execute(kDownload);
    Texts altered;
    company.Database().ObserveEffects([&](const StandIn::Sql::Effect& effect) { altered.push_back(effect.options); });
    company.Execute(kUpgrade);
    EXPECT_THAT(
        altered,
        ElementsAre(HasSubstr("patch_sql_audit_log"),
                    HasSubstr(R"("shop ""1""" MODIFY OPTION TableOrder = ',patch_sql_source,patch_sql_audit_log')")));
    EXPECT_EQ(company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name LIKE 'Dbmlsync%'"), "run_patch");
}

} // namespace
} // namespace Testing
