// What happens to a user's login record and locks when connections end.
#include "Tests/Support/Logins.h"
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Records O'Neil with the lock identity 1 and Admin with 2, their locks, and those of a user 3 who is gone.
void RecordSessions(Company& company) {
    company.Execute(R"(
        INSERT INTO abmc_current_users (user_name, lock_userid) VALUES ('O''Neil', 1), ('Admin', 2)
        go
        INSERT INTO locks (lock_key, lock_userid, lock_recval) VALUES ('a', 1, 5), ('b', 1, 6), ('c', 2, 7), ('d', 3, 8)
        go
        INSERT INTO global_locks (lock_key, lock_userid, lock_count) VALUES ('e', 1, 1), ('f', 3, 2), ('g', 3, 0)
        go
        COMMIT)");
    TakeMessages(company);
}

std::string Locks(Company& company) {
    return company.Value("SELECT LIST(lock_key, '' ORDER BY lock_key)"
                         "  FROM (SELECT lock_key FROM locks UNION ALL SELECT lock_key FROM global_locks) held");
}

std::string SessionCount(Company& company) {
    return company.Value("SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'UserSessionCount'");
}

TEST(Disconnection, EveryHandlerCleansUpAfterAUsersLastConnectionOnly) {
    AfterEach({"1.8", "4.0", "7.0", "30.1", "create"}, [](Company& company, SchemaVersion) {
        Login earlier = LogIn(company, "O'Neil", "first");
        Login last = LogIn(company, "O'Neil", "second");
        const Login probe = LogIn(company, "O'Neil", "ZVConnectionPool-Probe");
        RecordSessions(company);

        earlier.connection.value().Disconnect();
        EXPECT_THAT(TakeMessages(company), ElementsAre("DIS: Disconnect for O'Neil"));
        EXPECT_EQ(Locks(company), "abcdefg");

        last.connection.value().Disconnect();
        EXPECT_THAT(TakeMessages(company), ElementsAre("DIS: Disconnect for O'Neil", "DIS: Cleanup for O'Neil (2/1/1)",
                                                       "DIS: Removed orphan locks: 1/2."));
        EXPECT_EQ(Locks(company), "c");
        EXPECT_EQ(company.Value("SELECT user_name FROM abmc_current_users"), "Admin");
        EXPECT_EQ(company.Value("SELECT holder FROM db_semaphore"), "NULL");

        LogIn(company, "DataRecovery", "").connection.value().Disconnect();
        EXPECT_EQ(SessionCount(company), "1");
        EXPECT_THAT(company.Database().SwallowedErrors(), IsEmpty());
    });
}

TEST(Disconnection, TheOtherClientsAreToldWhoLeft) {
    Company company = Company::Upgraded();
    company.Execute("ALTER PROCEDURE ZVAdminGroup.MessageIPCClients(subject VARCHAR(50), body VARCHAR(1800))"
                    " BEGIN MESSAGE subject, ' ', body; END");
    Login login = LogIn(company, "O'Neil", "");
    const std::string number = std::to_string(login.connection.value().Number());
    login.connection->Disconnect();
    EXPECT_THAT(TakeMessages(company),
                Contains(R"(ZV_IPC_USER_DISCONNECT {"number":)" + number + R"(,"name":"O'Neil"})"));

    company.Execute(R"(TRIGGER EVENT HandleDisconnectionEvent ("User" = 'a"b\\c\x09', "ConnectionID" = '9'))");
    EXPECT_THAT(TakeMessages(company), Contains(R"(ZV_IPC_USER_DISCONNECT {"number":9,"name":"a\"b\\c\u0009"})"));

    company.Execute(R"(TRIGGER EVENT HandleDisconnectionEvent ("User" = 'metadata_user', "ConnectionID" = '9'))");
    EXPECT_THAT(TakeMessages(company), ElementsAre("DIS: Disconnect for MTA",
                                                   R"(ZV_IPC_USER_DISCONNECT {"number":9,"name":"metadata_user"})"));
}

TEST(Disconnection, AFailingCleanupReleasesTheSemaphoreAndIsSignalledAgain) {
    Company company = Company::Upgraded();
    Login login = LogIn(company, "Admin", "");
    company.Execute(R"(
        DROP TABLE global_locks
        go
        ALTER PROCEDURE ZVAdminGroup.ReleaseDBSemaphore(IN msgPre CHAR(5)) BEGIN MESSAGE 'released'; END)");
    TakeMessages(company);
    company.Database().SwallowedErrors().clear();
    login.connection.value().Disconnect();
    EXPECT_THAT(TakeMessages(company),
                ElementsAre("DIS: Disconnect for Admin", "DIS: EXCEPTION: Exception occurred in ClearUser(42W33).",
                            "released"));
    EXPECT_THAT(company.Database().SwallowedErrors(),
                Contains(testing::Field(&StandIn::Sql::SwallowedError::code, -141)));
}

TEST(OrphanLocks, AreKeptWhileAUsersLockIdentityIsUnknown) {
    AfterEach({"1.5", "1.7", "7.0", "30.1"}, [](Company& company, SchemaVersion version) {
        RecordSessions(company);
        company.Execute("UPDATE abmc_current_users SET lock_userid = 0 WHERE user_name = 'Admin'\ngo\n"
                        "CALL RemoveOrphanLocks('TST: ', 1)");
        EXPECT_EQ(Locks(company), "abcdefg");
        EXPECT_THAT(TakeMessages(company),
                    ElementsAre(version < MakeSchemaVersion(7, 0) ? "TST: Users in init state: 1."
                                                                  : "TST: Users with lock_userid in init state: 1."));
        const Texts traced = {"c|2|NULL|7|O", "d|3|NULL|8|O", "f|3|2|NULL|O"};
        EXPECT_EQ(company.Rows("SELECT locktr_key, locktr_userid, locktr_count, locktr_recval, locktr_type"
                               "  FROM lock_trace ORDER BY 1"),
                  version == MakeSchemaVersion(1, 5) ? traced : Texts{});
    });
}

TEST(ValidatedUserCount, CountsRecordsWhoseUserHasMoreThanAProbe) {
    Company company = Company::Upgraded();
    const Login logins[] = {LogIn(company, "O'Neil", ""), LogIn(company, "O'Neil", "second"),
                            LogIn(company, "Admin", "x ZVConnectionPool-Probe"), LogIn(company, "Bookkeeper", "")};
    RecordSessions(company);
    EXPECT_EQ(company.Value("BEGIN DECLARE n INTEGER; CALL GetValidatedUserCount(n); SELECT n; END"), "1");
    EXPECT_EQ(company.Value("SELECT holder FROM db_semaphore"), "NULL");
}

} // namespace
} // namespace Testing
