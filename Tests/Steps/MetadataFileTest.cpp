// The metadata file that a login of metadata_user leaves behind.
#include "Tests/Support/Logins.h"
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const Texts kVersions = {"0.8",  "0.9",  "0.16", "5.0",  "6.0",  "8.0",  "9.2",  "21.2",  "24.0",
                         "26.9", "27.0", "37.3", "37.4", "39.4", "39.5", "50.1", "create"};

Files Request(Company& company, const std::string& name, const std::string& appInfo = "") {
    const Login login = LogIn(company, "metadata_user", name, appInfo);
    EXPECT_EQ(login.state, "28000") << login.message;
    return TakeFiles(company.Database());
}

// The server lists users in no promised order, so the line is taken out and looked at on its own.
std::string TakeUserList(std::string& text) {
    const std::size_t start = text.find("List=") + 5;
    const std::string users = text.substr(start, text.find('\r', start) - start);
    text.erase(start, users.size());
    return ";" + users;
}

TEST(MetadataFile, EveryVersionWritesItsLinesUnchanged) {
    AfterEach(kVersions, [](Company& company, SchemaVersion version) {
        const auto from = [&](const char* first) { return version >= StandIn::ParseVersion(first); };
        company.Execute(R"(
            UPDATE cf_sysinfo SET sysinfo_value = 'Pat''s \\new \\x41' WHERE sysinfo_name = 'CompanyFileName'
            go
            INSERT INTO cf_sysinfo (sysinfo_name, sysinfo_value)
            VALUES ('FileGUIDNumber', NULL), ('IsDataSyncSetupComplete', '1'), ('SharedBooksGuid', 'g'),
                   ('SharedBooksOffline', 'o'), ('SharedBooksFileVersion', 'v'), ('ZVRememberMe', 'r')
            go
            GRANT CONNECT TO SyncMgr1)");
        Texts lines = {"[METADATA]",
                       "DBVersion=V16.0D R1",
                       "DBMajorVersion=16",
                       "DBReleaseNumber=1",
                       "DBFlavorNumber=0",
                       "Name=Admin",
                       "Key=SAMPLE",
                       "UserCount=2",
                       "FileMode=2",
                       "CompanyFileName=Pat's \\new \\x41",
                       "DBZVSchemaVersion=0",
                       "DBIncrementalSchemaVersion=0",
                       "List="};
        if (from("0.16"))
            lines.insert(lines.end(), {"DBType=LedgerfoldCompanyFileDB", "FileIsSample=0"});
        if (from("21.2")) {
            company.Execute("UPDATE abmc_tsafe SET challenge_text = REPEAT('''', 257)");
            lines.push_back("ChallengeText=" + std::string(257, '\''));
        }
        if (from("27.0")) {
            company.Execute("UPDATE abmc_tsafe SET admin_key = REPEAT('k', 1024)");
            lines[6] = "Key=" + std::string(1024, 'k');
        }
        if (from("39.4"))
            lines.push_back("FileGUIDNumber=");
        if (from("39.5"))
            lines.push_back("IsDataSyncSetupComplete=1");
        if (from("146.25")) {
            company.Execute("INSERT INTO abmc_admin_keys VALUES ('k1', 'SBO'), ('k2', 'Accountant'), ('k3', 'Backup')");
            lines.insert(lines.end(),
                         {"SharedBooksGuid=g", "SharedBooksOffline=o", "SharedBooksFileVersion=v", "ZVRememberMe=r",
                          "SBOAdminKey=k1", "AccountantAdminKey=k2", "BackupAdminKey=k3"});
        }

        Serve(company);
        std::string text = Request(company, "x\\.MTA\\y").at(kDatabasePath + ".MTA");
        const std::string users = TakeUserList(text);
        EXPECT_EQ(text, FileOf(lines) + (from("0.16") ? "" : "DBType=LedgerfoldCompanyFileDB"));
        EXPECT_THAT(TakeMessages(company), Contains("MTA: Connection terminated"));

        const auto lists = [&](const std::string& user) { return users.find(";" + user + ";") != users.npos; };
        EXPECT_TRUE(lists("Admin") && lists("Bookkeeper")) << users;
        EXPECT_FALSE(lists("archive_login") || lists("ZVUserGroup")) << users;
        EXPECT_EQ(lists("metadata_user"), !from("0.9"));
        EXPECT_EQ(lists("SyncMgr1"), !from("37.3"));
        EXPECT_EQ(lists("DBA"), !from("50.1"));
    });
}

TEST(MetadataFile, NoVersionWritesAnywhereElse) {
    const Texts suffixes = {"",        ".",     " . ",   "/../x",  ".a/b",
                            ":stream", ".a..b", ".a\tb", ".a\x7f", ".log",
                            ".LOG .",  ".nd",   ".ND.",  ".Dsn",   "." + std::string(64, 'x')};
    AfterEach(kVersions, [&](Company& company, SchemaVersion) {
        Serve(company);
        for (const std::string& suffix : suffixes)
            EXPECT_THAT(Request(company, "x\\" + suffix + "\\y", "APPINFO=.MTA"), IsEmpty()) << suffix;
        EXPECT_THAT(Request(company, "x", "APPINFO=\\other"), IsEmpty());
        EXPECT_THAT(Request(company, "x"), IsEmpty());

        company.Database().SetDatabaseProperty("File", std::string(253, 'p'));
        EXPECT_THAT(Request(company, "x\\.MTA"), IsEmpty()) << "a name that would be cut";
    });
}

// The name has to fit its variable as it stands; doubling its quotes and backslashes for the statement costs nothing.
TEST(MetadataFile, ALongPathIsWrittenWhileItsNameFits) {
    std::string folder = "C:";
    while (folder.size() < 240)
        folder += "\\d'";
    const std::string database = folder + "\\db";
    AfterEach(kVersions, [&](Company& company, SchemaVersion) {
        Serve(company);
        company.Database().SetDatabaseProperty("File", database);
        for (const std::string& suffix : {std::string(".MTA"), std::string(256 - database.size(), 'x')}) {
            const Files files = Request(company, "x\\" + suffix);
            EXPECT_TRUE(files.contains(database + suffix)) << (database + suffix).size();
        }
    });
}

TEST(MetadataFile, TheConnectionNameWinsOverTheAppInfo) {
    Company company = Company::Upgraded();
    Serve(company);
    EXPECT_TRUE(Request(company, "x", "PID=1;APPINFO=.it's").contains(kDatabasePath + ".it's"));
    EXPECT_TRUE(Request(company, "x\\.name", "PID=1;APPINFO=.info").contains(kDatabasePath + ".name"));
}

TEST(MetadataFile, AFailedWriteIsLoggedAndStillRefuses) {
    AfterEach({"6.0", "8.0", "create"}, [](Company& company, SchemaVersion version) {
        FailEffects(company.Database(), "unload", {-602, "09W06"});
        const Login login = LogIn(company, "metadata_user", "x\\.MTA");
        if (version < MakeSchemaVersion(8, 0))
            EXPECT_EQ(login.code, -99005);
        else
            EXPECT_EQ(login.state, "28000");
        EXPECT_THAT(TakeMessages(company), Contains(HasSubstr("Exception occurred in GetFileMetaData(09W06).")));
    });
}

} // namespace
} // namespace Testing
