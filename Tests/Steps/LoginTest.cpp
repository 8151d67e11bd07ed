// The login procedure in all its versions, and the ND and DSN files that it has written.
#include "Tests/Support/Logins.h"
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Texts kVersions = {"0.4", "0.6", "0.7", "0.8",  "0.9",  "0.17", "1.6",  "1.7",  "4.0", "5.0",
                         "6.0", "7.0", "9.1", "22.1", "22.3", "30.1", "37.3", "43.2", "50.3"};

// A connection name of the twelve-field form, from the tenth field on: mode, port and server.
std::string Name(const std::string& tail, const std::string& address = "10.0.0.5") {
    return "ZVConn\\" + address + R"(\16\0\R\3\install\customer\5\0\)" + tail;
}

std::string Setting(Company& company, const std::string& name) {
    return company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = '" + name + "'");
}

Company Served(bool network = true) {
    Company company = Company::Upgraded();
    Serve(company, network);
    return company;
}

Texts Warning(const std::string& opening, const std::string& word, const Texts& rest) {
    Texts lines = {opening + "This is Ledgerfold configuration File. It exists while users are connected",
                   "// to a company file. Do not delete this file yourself. Ledgerfold may not",
                   "// operate correctly " + word + " you manually delete this file."};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST(Login, EveryVersionRegistersTheFirstUserAndRefusesASecondInstance) {
    AfterEach(kVersions, [](Company& company, SchemaVersion) {
        Login first = LogIn(company, "Admin", Name("1"));
        EXPECT_EQ(first.Status(), "0");
        EXPECT_THAT(TakeMessages(company), Contains("LIN: Started conn pool with file mode: 1 (SU=0, MU, NoMode)"));
        EXPECT_EQ(company.Value("SELECT user_name, conn_ip_address, process_id, lock_userid, zv_major_version,"
                                "       zv_minor_version, zv_release_level, zv_release_number FROM abmc_current_users"),
                  "Admin|10.0.0.5|7|0|16|0|R|3");
        EXPECT_EQ(Setting(company, "DBUserMode"), "1");

        Login pooled = LogIn(company, "Admin", Name("1"));
        EXPECT_THAT(TakeMessages(company), Contains("LIN: Conn pool extended."));
        EXPECT_EQ(LogIn(company, "Admin", Name("1"), "PID=8;").code, -99000);
        EXPECT_EQ(LogIn(company, "Admin", Name("1", "10.0.0.6")).code, -99000);
        EXPECT_EQ(LogIn(company, "Bookkeeper", Name("0")).Status(), "1");
        EXPECT_EQ(company.Value("SELECT holder FROM db_semaphore"), "NULL");
    });
}

TEST(Login, EveryVersionWritesItsFormOfTheNdFile) {
    AfterEach(Texts(kVersions.begin() + 1, kVersions.end()), [](Company& company, SchemaVersion version) {
        const auto from = [&](const char* first) { return version >= StandIn::ParseVersion(first); };
        Texts lines = {"[NetConnect]", from("0.8") ? "ServerIp=files-1.example" : "ServerIp=10.0.0.5",
                       "EngineName=office\\new", "ServerPort=4711", "FilePath=" + kDatabasePath};
        if (from("1.6")) {
            lines.insert(lines.end(), {"ServerMode=1", "FileConnectionGuid=guid'1"});
            lines = Warning(from("37.3") ? "//" : "// ", from("22.1") ? "IF" : "if", lines);
        }
        Serve(company);
        EXPECT_EQ(LogIn(company, "Admin", Name(R"(1\4711\files-1.example\ignored)")).Status(), "0");
        EXPECT_EQ(TakeFiles(company.Database())[from("1.6") ? kDatabasePath + ".ND" : "C:\\new\\O'Neil.ND"],
                  FileOf(lines));
    });
}

TEST(Login, NoVersionLetsAClientAddLinesToTheFiles) {
    AfterEach({"0.8", "4.0", "9.1", "22.3", "30.1", "50.3"}, [](Company& company, SchemaVersion version) {
        Serve(company);
        EXPECT_EQ(LogIn(company, "Admin", Name("1\\1\r\nEvil=1\\host'}\r\nEvil=2")).Status(), "0");
        const Files files = TakeFiles(company.Database());
        ASSERT_THAT(files, testing::Not(IsEmpty()));
        for (const auto& [path, text] : files) {
            EXPECT_THAT(text, testing::Not(HasSubstr("Evil")));
            EXPECT_THAT(text, HasSubstr(version < MakeSchemaVersion(22, 3) ? "10160" : "10190"));
        }
    });
}

TEST(Login, TheDsnFileOfEachVersionHoldsAWholeHostName) {
    AfterEach({"50.3", "50.6", "55.2"}, [](Company& company, SchemaVersion version) {
        const std::string host = std::string(70, 'h') + ".example";
        Texts lines = {"[ODBC]",
                       "DRIVER=ZV SQL Anywhere",
                       "Compress=NO",
                       "DisableMultiRowFetch=NO",
                       "Debug=NO",
                       "Integrated=NO",
                       "AutoStop=NO",
                       "CommLinks=TCPIP{HOST=" + host + ":4711}",
                       "ServerName=office\\new",
                       "DatabaseName=guid'1"};
        if (version < MakeSchemaVersion(55, 2))
            lines.insert(lines.end() - 1, "DatabaseFile=" + kDatabasePath);
        lines = Warning("// ", "IF", lines);
        if (version == MakeSchemaVersion(50, 3)) {
            lines[0] = "// This is Database Source Name File for ODBC connection to a company file.";
            lines[1] = "// Do not delete this file yourself. ODBC connection may not";
            lines[4] = "DRIVER=Stand-in 17";
        }
        Serve(company);
        LogIn(company, "Admin", Name("1\\4711\\" + host));
        EXPECT_EQ(TakeFiles(company.Database())[kDatabasePath + ".DSN"], FileOf(lines));
    });
}

TEST(Login, APersonalServerWritesNoAddressAndOnlyForTheFirstUser) {
    Company company = Served(false);
    const Login first = LogIn(company, "Admin", Name(R"(1\4711\host)"));
    EXPECT_EQ(TakeFiles(company.Database()),
              (Files{{kDatabasePath + ".ND",
                      FileOf(Warning("//", "IF",
                                     {"[NetConnect]", "EngineName=office\\new", "FilePath=" + kDatabasePath,
                                      "ServerMode=2", "FileConnectionGuid=guid'1"}))},
                     {kDatabasePath + ".DSN",
                      FileOf(Warning("//", "IF",
                                     {"[ODBC]", "DRIVER=ZV SQL Anywhere", "Compress=NO", "DisableMultiRowFetch=NO",
                                      "Debug=NO", "Integrated=NO", "AutoStop=NO", "ServerName=office\\new",
                                      "DatabaseName=guid'1"}))}}));
    EXPECT_EQ(LogIn(company, "Bookkeeper", Name("1")).Status(), "0");
    EXPECT_THAT(TakeFiles(company.Database()), IsEmpty());
}

TEST(Login, ReadsAllThreeFormsOfTheConnectionName) {
    const struct {
        std::string name, record, link;
    } cases[] = {
        {Name(R"(0\4711\host)"), "10.0.0.5|3|install|customer|0", "HOST=host:4711}"},
        {Name("1"), "10.0.0.5|3|install|customer|1", "HOST=:10190}"},
        {R"(ZVConn\10.0.0.5\17\0\R\4\1\4711\host\)", "10.0.0.5|4|NULL|NULL|1", "HOST=host:4711}"},
        {R"(ZVConn\10.0.0.5\17\0\R\4\0)", "10.0.0.5|4|NULL|NULL|0", "HOST=:10190}"},
        {R"(<zvConnectionParameters><parameter name="ipAddress" value="fe80::1"/><parameter name="openMode" value="1"/>)"
         R"(<parameter name="customerNum" value="a&amp;b"/><parameter name="serverIPAddress" value="fe80::2%4"/>)"
         "</zvConnectionParameters>",
         "fe80::1|NULL|NULL|a&b|1", "HOST=fe80::2%4:10190}"},
    };
    for (const auto& [name, record, link] : cases) {
        Company company = Served();
        Login login = LogIn(company, "Admin", name);
        ASSERT_EQ(login.Status(), "0") << name;
        EXPECT_EQ(
            company.Value("SELECT conn_ip_address, zv_release_number, product_no_str, license_no_str, sysinfo_value"
                          "  FROM abmc_current_users, cf_sysinfo WHERE sysinfo_name = 'DBUserMode'"),
            record);
        EXPECT_EQ(company.Value("SELECT setting FROM SYS.SYSOPTIONS WHERE \"option\" = 'allow_snapshot_isolation'"),
                  record.ends_with("0") ? "Off" : "On");
        EXPECT_THAT(TakeFiles(company.Database())[kDatabasePath + ".DSN"], HasSubstr(link));
    }
}

TEST(Login, AConnectionWithoutParametersIsAdmittedUnrecorded) {
    Company company = Served();
    for (const char* name : {"", "ZVConnectionPool-Probe"}) {
        TakeMessages(company);
        Login login = LogIn(company, "Admin", name);
        EXPECT_EQ(login.Status(), "0");
        EXPECT_THAT(TakeMessages(company), ElementsAre(testing::StartsWith("LIN: Login for Admin on connId ")));
    }
    EXPECT_THAT(company.Rows("SELECT 1 FROM abmc_current_users"), IsEmpty());
}

TEST(Login, ASingleUserFileRefusesWithItsOwnError) {
    Company company = Served();
    const Login first = LogIn(company, "Admin", Name("0"));
    const Login other = LogIn(company, "Bookkeeper", Name("1"));
    EXPECT_EQ(other.code, -99001);
    EXPECT_THAT(other.message, HasSubstr("File is open in SU mode and someone is already logged in."));
    EXPECT_EQ(company.Value("SELECT user_name FROM abmc_current_users"), "Admin");

    EXPECT_EQ(LogIn(company, "Admin", Name("0"), "PID=8;").code, -99000);
    company.Execute("UPDATE cf_sysinfo SET sysinfo_value = '1' WHERE sysinfo_name = 'UserCount'");
    EXPECT_EQ(LogIn(company, "Admin", Name("0"), "PID=8;").code, -99001);
}

TEST(Login, ClearsWhatACrashLeftBehind) {
    Company company = Served();
    company.Execute(R"(
        INSERT INTO abmc_current_users (user_name, conn_ip_address, process_id, lock_userid)
        VALUES ('Admin', '10.9.9.9', '1', 1), ('Bookkeeper', '10.9.9.9', '2', 2)
        go
        INSERT INTO locks (lock_key, lock_userid) VALUES ('a', 1), ('b', 2), ('orphan', 3)
        go
        UPDATE cf_sysinfo SET sysinfo_value = '0' WHERE sysinfo_name IN ('DBUserMode', 'CurrentUserCount'))");
    Login login = LogIn(company, "Admin", Name("1"), "no process id");
    EXPECT_EQ(login.Status(), "0");
    EXPECT_EQ(company.Value("SELECT user_name, conn_ip_address FROM abmc_current_users"), "Admin|10.0.0.5");
    EXPECT_THAT(company.Rows("SELECT lock_key FROM locks"), IsEmpty());
    EXPECT_EQ(Setting(company, "DBUserMode") + Setting(company, "CurrentUserCount"), "1-1");
}

TEST(Login, AFailureReachesTheClientAndFreesTheSemaphore) {
    Company company = Served();
    EXPECT_EQ(LogIn(company, "Admin", Name("many")).code, -157);

    FailEffects(company.Database(), "unload", {-602, "09W06"});
    EXPECT_EQ(LogIn(company, "Admin", Name("1")).code, -602);
    EXPECT_THAT(TakeMessages(company), Contains("LIN: EXCEPTION: Exception occurred in Login(09W06)."));
    EXPECT_EQ(company.Value("SELECT holder FROM db_semaphore"), "NULL");
    EXPECT_THAT(company.Rows("SELECT 1 FROM abmc_current_users"), IsEmpty());
}

} // namespace
} // namespace Testing
