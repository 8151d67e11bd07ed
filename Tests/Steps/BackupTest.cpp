// The backup login, the validation behind it, and the automatic backups.
#include "Tests/Support/Logins.h"
#include "Tests/Support/Scripted.h"
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using StandIn::Sql::Effect;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const Texts kVersions = {"37.4", "43.2", "create"};

const std::string kName = R"(ZVConn\10.0.0.5\17\0\R\4\1\4711\host)";

Login Request(StandIn::Sql::Database& database, const std::string& request, const std::string& name = kName) {
    return LogIn(database, "archive_login", kBackupPassword, {{"Name", name}, {"AppInfo", "PID=7;APPINFO=" + request}});
}

Login Request(Company& company, const std::string& request) {
    return Request(company.Database(), request);
}

// The first operand of each effect of that kind.
Texts Effects(Company& company, const std::string& kind) {
    Texts found;
    for (const Effect& effect : company.Database().Effects()) {
        if (effect.kind == kind)
            found.push_back(effect.operands.at(0));
    }
    return found;
}

std::string Validate(Company& company) {
    return company.Value("BEGIN DECLARE verdict LONG VARCHAR; CALL LedgerfoldValidate(verdict); SELECT verdict; END");
}

TEST(BackupLogin, DoesWhatItIsAskedAndIsThenRefused) {
    AfterEach(kVersions, [](Company& company, SchemaVersion) {
        EXPECT_EQ(Request(company, "DoValidate_unused").state, "28000");
        EXPECT_THAT(Effects(company, "validate"), Contains(HasSubstr("abmc_invoice_header")));
        EXPECT_EQ(Request(company, R"(DOBACKUP_D:\new\a_b)").state, "28000");
        EXPECT_EQ(Request(company, R"('DOBACKUP_D:\Pat's books\')").state, "28000");
        for (const char* request : {"", "'", "DOBACKUP", "DORESTORE_x", "DOVALIDATEANDMORE_x"})
            EXPECT_EQ(Request(company, request).code, -99007) << request;
        EXPECT_EQ(LogIn(company.Database(), "archive_login", kBackupPassword, {}).code, -99007);
        EXPECT_THAT(Effects(company, "backup"), ElementsAre(R"(D:\new\a_b)", R"(D:\Pat's books\)"));
    });
}

TEST(BackupLogin, TellsEachFailureByItsNumberAndIsNeverAdmitted) {
    const struct {
        const char *request, *effect;
        StandIn::Sql::Code failure;
        int code;
        const char* text;
    } cases[] = {
        {"DOBACKUP_x", "backup", {-697, "08W46"}, -99005, "DB Backup failed.Disk full"},
        {"DOBACKUP_x", "backup", {-300, "40000"}, -99005, "DB Backup failed.Disk full"},
        {"DOBACKUP_x", "backup", {-121, "42501"}, -99008, "Exception Occured from CreateDBBackup.Disk full"},
        {"DOVALIDATE_x", "validate", {-300, "40000"}, -99006, "DB Validation failed.Errors found: "},
        {"DOBACKUP_x", "unload", {-300, "40000"}, -99008, "Exception Occured from CreateDBBackup.Disk full"},
    };
    AfterEach(kVersions, [&](Company& company, SchemaVersion) {
        StandIn::Sql::Database unattended = company.Database().Clone();
        for (const auto& [request, effect, failure, code, text] : cases) {
            FailEffects(unattended, effect, failure);
            const Login login = Request(unattended, request);
            EXPECT_EQ(login.code, code) << request << " " << effect;
            EXPECT_THAT(login.message, HasSubstr(text));
        }
    });
}

TEST(BackupLogin, WritesTheNdFileOnlyWhenNobodyElseIsConnected) {
    AfterEach(kVersions, [](Company& company, SchemaVersion) {
        company.Execute("GRANT CONNECT TO Admin IDENTIFIED BY secret");
        StandIn::Sql::Database database = company.Database().Clone();
        const Login probe = LogIn(database, "Admin", "secret", {{"Name", "ZVConnectionPool-Probe"}});
        Request(database, "DOBACKUP_x", "");
        EXPECT_THAT(TakeFiles(database), IsEmpty());
        Request(database, "DOBACKUP_x");
        EXPECT_THAT(TakeFiles(database), ElementsAre(testing::Key("memory.db.ND")));

        const Login user = LogIn(database, "Admin", "secret", {});
        Request(database, "DOBACKUP_x");
        EXPECT_THAT(TakeFiles(database), IsEmpty());
    });
}

TEST(BackupLogin, ThePasswordReachesNoLogAndNoReport) {
    for (const int answer : {0, -131}) {
        Scripted scripted;
        scripted.client.intercept = [&](const StandIn::Call& call) {
            return answer != 0 && call.text.starts_with("grant CONNECT") ? std::optional(answer) : std::nullopt;
        };
        EXPECT_EQ(scripted.Run("37.4").Succeeded(), answer == 0);
        EXPECT_THAT(scripted.Log(), testing::Each(Not(HasSubstr(kBackupPassword))));
        for (const StandIn::ErrorReport& report : scripted.host.reports)
            EXPECT_EQ(report.message, "Cannot grant CONNECT to archive_login.");
        EXPECT_EQ(scripted.host.reports.size(), answer == 0 ? 0U : 1U);
    }
}

TEST(BackupLogin, ThePasswordMayHoldAnyPrintableCharacter) {
    const char* password = R"(a'; \n"--b\)";
    Company company = Company::Before("37.4");
    setenv("ZV_BACKUP_PASSWORD", password, 1);
    const Outcome outcome = company.Try("37.4");
    setenv("ZV_BACKUP_PASSWORD", kBackupPassword, 1);
    ASSERT_TRUE(outcome.status.Succeeded());
    EXPECT_EQ(outcome.ticks, 13U);
    EXPECT_ANY_THROW(company.Database().LogIn("archive_login", password, {{"AppInfo", "APPINFO=DOBACKUP_x"}}));
    EXPECT_THAT(Effects(company, "backup"), ElementsAre("x"));
}

TEST(BackupLogin, IsListedOnceAmongTheLoginsToDrop) {
    Company company = Company::At("39.1");
    company.Run("39.1");
    EXPECT_EQ(company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'DropConnectionFromUser'"),
              "archive_login");

    company.Execute(
        "INSERT INTO cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('DropConnectionFromUser', 'Bookkeeper')");
    const Login kept = LogIn(company, "Admin", "");
    const Login dropped = LogIn(company, "Bookkeeper", "");
    company.Execute("CALL DropConnectionsFromExternalApps()");
    EXPECT_THAT(Effects(company, "drop connection"), ElementsAre(std::to_string(dropped.connection->Number())));
}

TEST(Validation, EveryVersionFindsASoundFileSoundWhateverItsTablesAreCalled) {
    AfterEach({"0.5", "0.6", "9.3", "9.4", "9.6", "25.5"}, [](Company& company, SchemaVersion version) {
        company.Execute(R"(CREATE TABLE ZVAdminGroup."odd; drop table locks" (id INTEGER))");
        EXPECT_EQ(Validate(company), "No error detected");
        if (version >= MakeSchemaVersion(9, 3)) {
            EXPECT_THAT(Effects(company, "validate"), Contains(HasSubstr("odd; drop table locks")));
        }
        if (version >= MakeSchemaVersion(25, 5)) {
            EXPECT_THAT(Effects(company, "create statistics"), Contains(HasSubstr("odd; drop table locks")));
        }
    });
}

TEST(Validation, CountsEveryDamagedTableButKeepsTo511Characters) {
    AfterEach({"9.6", "25.5"}, [](Company& company, SchemaVersion) {
        // Failing statistics must not keep the tables from being checked.
        company.Database().ObserveEffects([](const Effect& effect) {
            if (effect.kind == "create statistics" ||
                (effect.kind == "validate" && effect.operands.at(0) == "global_locks"))
                throw StandIn::Sql::Error({-300, "40000"}, "Bad page");
        });
        EXPECT_THAT(Validate(company),
                    testing::MatchesRegex("Errors found: 1 : \n\"ZVAdminGroup\".\"global_locks\": .+\n"));

        FailEffects(company.Database(), "validate", {-300, "40000"});
        const std::string verdict = Validate(company);
        const std::string tables = company.Value("SELECT COUNT(*) FROM SYSTABLE WHERE table_type = 'BASE'");
        EXPECT_THAT(verdict, testing::StartsWith("Errors found: " + tables + " : \n\""));
        EXPECT_THAT(verdict.size(), testing::AllOf(testing::Gt(450U), testing::Le(511U)));
    });
}

TEST(AutomaticBackup, TheHistoryKeepsTheLastFour) {
    Company company = Company::Upgraded();
    Request(company, "DOBACKUP_by hand");
    Request(company, "DOVALIDATE_x_DOADR");
    EXPECT_THAT(company.Rows("SELECT 1 FROM abmc_autobackup_status"), IsEmpty());

    for (int backup = 1; backup <= 4; ++backup)
        EXPECT_EQ(Request(company, "DOBACKUP_D:\\auto_DOADR").state, "28000");
    EXPECT_EQ(Effects(company, "backup").back(), "D:\\auto");
    FailEffects(company.Database(), "backup", {-697, "08W46"});
    EXPECT_EQ(Request(company, "DOBACKUP_D:\\auto_DOADR").code, -99005);
    EXPECT_THAT(company.Rows("SELECT adr_id, adr_action, adr_status FROM abmc_autobackup_status"
                             " WHERE adr_end_time >= adr_start_time ORDER BY adr_id"),
                ElementsAre("2|DOBACKUP|1", "3|DOBACKUP|1", "4|DOBACKUP|1", "5|DOBACKUP|0"));
}

TEST(AutomaticBackup, IsAskedForTwelveHoursAfterTheLastGoodOne) {
    Company company = Company::Upgraded();
    const auto fire = [&] {
        TakeMessages(company);
        company.Execute("COMMIT\ngo\nALTER EVENT AutoBackupEvent ENABLE\ngo\nTRIGGER EVENT AutoBackupEvent");
        return TakeMessages(company);
    };
    const auto record = [&](const std::string& hoursAgo, const char* status) {
        Insert(company, "abmc_autobackup_status",
               {{"adr_action", "'DOBACKUP'"},
                {"adr_end_time", "DATEADD(hour, -" + hoursAgo + ", NOW())"},
                {"adr_status", status}});
    };
    const auto listenOn = [&](int connection) {
        company.Execute("CREATE OR REPLACE FUNCTION ZVAdminGroup.GetConnectionIdWithMsgCallback() RETURNS INTEGER"
                        " BEGIN RETURN " +
                        std::to_string(connection) + "; END");
    };
    listenOn(-1);
    EXPECT_THAT(fire(), ElementsAre("No connection with callback found"));

    listenOn(company.Connection().Number());
    record("13", "1");
    record("1", "0");
    EXPECT_THAT(fire(), ElementsAre("DOADR"));

    company.Execute("UPDATE abmc_contacts SET name_id = 1 WHERE name_id = 2");
    EXPECT_THAT(fire(), IsEmpty()) << "a name has two current contacts";
    company.Execute("UPDATE abmc_contacts SET name_id = 2 WHERE contacts_abm_id = 'CONTACT-00000002'");
    record("10", "1");
    EXPECT_THAT(fire(), IsEmpty());
}

} // namespace
} // namespace Testing
