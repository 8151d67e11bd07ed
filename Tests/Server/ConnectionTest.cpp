// Logging in and out, properties, events, and what is recorded in place of leaving the database.
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

// Starts each test with the user ann, whose password is pw, and an empty table seen that events
// and logins can write to. Tests open further connections through the inherited database and
// compare them with the fixture's own, which is the first one and belongs to DBA.
class ConnectionTest : public ServerTest {
protected:
    ConnectionTest() { Run("GRANT CONNECT TO ann IDENTIFIED BY 'pw'; CREATE TABLE seen (what VARCHAR(40))"); }

    // Turns a login into a number: 0 on success, otherwise that of the Error thrown. The returned
    // Connection is dropped at once, so a successful call leaves no session behind.
    int LogInCode(std::string_view user, std::string_view password, const Properties& properties = {}) {
        try {
            database.LogIn(user, password, properties);
            return 0;
        } catch (const Error& error) {
            return error.Number();
        }
    }
};

TEST_F(ConnectionTest, ALoginNeedsThePasswordAndTheLoginProceduresConsent) {
    // The login procedure picks its outcome from the connection's name: signal raises SQLSTATE
    // 28000, raise uses an error number of its own, and other names get in. The user nobody has
    // CONNECT but no password.
    Run("GRANT CONNECT TO nobody;"
        "CREATE PROCEDURE gate() BEGIN DECLARE refused EXCEPTION FOR SQLSTATE '28000';"
        " CREATE VARIABLE admitted INT = 1;"
        " IF CONNECTION_PROPERTY('Name') = 'signal' THEN SIGNAL refused END IF;"
        " IF CONNECTION_PROPERTY('Name') = 'raise' THEN RAISERROR 99000 'no' END IF; END;"
        "GRANT EXECUTE ON gate TO ann; SET OPTION PUBLIC.login_procedure = 'DBA.gate'");
    EXPECT_EQ(LogInCode("ann", "PW"), kInvalidLogin.number);
    EXPECT_EQ(LogInCode("bob", "pw"), kInvalidLogin.number);
    EXPECT_EQ(LogInCode("nobody", ""), kInvalidLogin.number);
    // A refusal signalled by the procedure looks the same as a wrong password, whereas the next
    // line's RAISERROR number reaches the caller as -99000.
    EXPECT_EQ(LogInCode("ann", "pw", {{"name", "signal"}}), kInvalidLogin.number);
    EXPECT_EQ(LogInCode("ann", "pw", {{"name", "raise"}}), -99000);
    // The refused logins must not linger as connections, so just the fixture's is counted.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM sa_conn_info()"), "1");
    // The user name ignores case, unlike the password above. The variable made by the procedure is
    // still there, so it ran on the very connection that was being opened.
    EXPECT_EQ(Show(database.LogIn("ANN", "pw").Execute("SELECT admitted")), "1");
}

TEST_F(ConnectionTest, ConnectionsSeeEachOthersProperties) {
    // Held in a variable because the queries below look at it as connection 2 while it is open.
    const Connection other = database.LogIn("ann", "pw", {{"Name", "second"}, {"AppInfo", "PID=1;APPINFO=hello"}});
    database.SetDatabaseProperty("File", "books.db");
    // NEXT_CONNECTION walks from NULL to 1, then 2, and ends with NULL. Property names ignore
    // case, and an unknown connection such as 9 gives NULL. A temporary option changes one
    // connection: blocking turns Off here and stays On for connection 2.
    ExpectRows({
        {"SELECT NEXT_CONNECTION(NULL), NEXT_CONNECTION(1, DB_ID()), NEXT_CONNECTION(2)", "1,2,NULL"},
        {"SELECT CONNECTION_PROPERTY('userid', 2), CONNECTION_PROPERTY('Name', 9), DB_PROPERTY('file')",
         "ann,NULL,books.db"},
        {"SELECT Number, Name FROM sa_conn_info() WHERE Userid = 'ann'", "2,second"},
        {"SELECT Value FROM sa_conn_properties(2) WHERE PropName = 'UserAppInfo'", "hello"},
        {"SET TEMPORARY OPTION blocking = Off;"
         "SELECT CONNECTION_PROPERTY('blocking'), CONNECTION_PROPERTY('blocking', 2)",
         "Off,On"},
        {"BEGIN DECLARE saved CHAR(3) = 'On'; SET TEMPORARY OPTION blocking = saved; END;"
         "SELECT CONNECTION_PROPERTY('blocking')",
         "On"},
    });
}

TEST_F(ConnectionTest, AnOptionIsFollowedOrRefused) {
    constexpr const char* kWritten = "SELECT DATE('2024-06-02') || ' ' || DATETIME('2024-06-02 03:04')";
    // In the timestamp format NN stands for the minutes, hence 0304 at the end. A new name is
    // accepted for PUBLIC, while the misspelt temporary option is refused. A user's own setting
    // wins over PUBLIC, so ours reads 2.
    ExpectRows({
        {"SET TEMPORARY OPTION date_format = 'DD/MM'; SET TEMPORARY OPTION timestamp_format = 'YYYYMMDDHHNN'", ""},
        {kWritten, "02/06 202406020304"},
        {"SET OPTION PUBLIC.string_rtruncation = 'On'", ""},
        {"SET OPTION PUBLIC.string_rtruncation = 'Off'", "SQLCODE -134"},
        {"SET TEMPORARY OPTION blokking = 'Off'", "SQLCODE -200"},
        {"SET OPTION PUBLIC.ours = 1; SET OPTION DBA.ours = 2; SELECT CONNECTION_PROPERTY('ours')", "2"},
    });
    // Temporary formats end with the connection that set them, so a new one writes the defaults.
    EXPECT_EQ(Show(database.Connect().Execute(kWritten)), "2024-06-02 2024-06-02 03:04:00.000");
}

TEST_F(ConnectionTest, DisconnectingRollsBackAndFiresEvents) {
    Run("GRANT INSERT ON seen TO ann; CREATE EVENT bye TYPE Disconnect HANDLER BEGIN"
        " INSERT INTO seen VALUES (EVENT_PARAMETER('User')); END");
    Connection ann = database.LogIn("ann", "pw");
    EXPECT_EQ(ann.Execute("INSERT INTO DBA.seen VALUES ('uncommitted')").code, 0);
    ann.Disconnect();
    EXPECT_EQ(ann.Execute("SELECT 1").code, kNotConnected.number);
    // The ROLLBACK comes first to show that the event's row was committed on its own. Ann's
    // uncommitted row is gone.
    EXPECT_EQ(Rows("ROLLBACK; SELECT what FROM seen"), "ann");

    Run("INSERT INTO seen VALUES ('mine')");
    database.Connect(); // one that wrote nothing takes nothing with it
    // The two rows are ann from the event and the still uncommitted mine, which leaves no room for
    // a row from the passing connection.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM seen"), "2");
}

TEST_F(ConnectionTest, AnEventsErrorIsRecordedAndItsWorkUndone) {
    Run("CREATE EVENT e SCHEDULE s BETWEEN '00:01' AND '23:59' EVERY 1 HOURS ON ('Monday') DISABLE AT ALL HANDLER"
        " BEGIN INSERT INTO seen VALUES ('x'); DELETE FROM gone; END");
    // A disabled event can be triggered without an error, but its handler does not run, so nothing
    // is recorded.
    Run("TRIGGER EVENT e");
    EXPECT_TRUE(database.SwallowedErrors().empty());
    Run("ALTER EVENT e ENABLE; TRIGGER EVENT e");
    // The handler's error is kept here instead of failing TRIGGER EVENT, and its earlier insert is
    // undone, as the count of 0 below shows.
    EXPECT_EQ(database.SwallowedErrors().at(0).code, kUnknownTable.number);
    ExpectRows({{"SELECT COUNT(*) FROM seen", "0"}, {"TRIGGER EVENT gone", "SQLCODE -771"}});
}

TEST_F(ConnectionTest, WhatWouldLeaveTheDatabaseIsRecorded) {
    Run("MESSAGE 'a', 1, NULL TO CLIENT FOR CONNECTION 3 + 4 IMMEDIATE;"
        "UNLOAD SELECT 'text' TO 'f' || '.txt' ESCAPES OFF QUOTES OFF;"
        "BACKUP DATABASE DIRECTORY 'dir'; DROP CONNECTION 5; CALL xp_write_file('g', 'more')");
    // Flattens the effects into one string, so that their kind, operands and order are compared
    // together. Operands arrive evaluated: 'a', 1, NULL becomes a1, and 3 + 4 becomes 7.
    std::string all;
    for (const Effect& effect : database.Effects()) {
        all += effect.kind;
        for (const std::string& operand : effect.operands)
            all += "|" + operand;
        all += ";";
    }
    EXPECT_EQ(all, "message|a1|7;unload|f.txt;backup|dir;drop connection|5;xp_write_file|g|more;");
    EXPECT_EQ(database.Effects().at(1).options, "ESCAPES OFF QUOTES OFF");
    EXPECT_EQ(database.Effects().at(1).rows, std::vector<Row>{{Value::Text("text")}});

    // An Error thrown by the observer becomes the result of the statement that caused the effect,
    // which lets a test play a failing backup.
    database.ObserveEffects([](const Effect&) { throw Error({-697, "08W46"}, "Error during backup"); });
    ExpectRows(
        {{"BACKUP DATABASE DIRECTORY 'dir'", "SQLCODE -697"}, {"LOCK TABLE gone IN SHARE MODE", "SQLCODE -141"}});
}

TEST_F(ConnectionTest, PrepareBindsAQueryAndRunsNothing) {
    // Prepare reports column names and binding errors as Execute would, yet the INSERT prepared
    // below leaves the table empty.
    EXPECT_EQ(connection.Prepare("SELECT what FROM seen").resultSets.at(0).columns.at(0).name, "what");
    EXPECT_EQ(connection.Prepare("SELECT who FROM seen").code, kUnknownColumn.number);
    EXPECT_EQ(connection.Prepare("INSERT INTO seen VALUES ('x')").code, 0);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM seen"), "0");
}

} // namespace
} // namespace StandIn::Sql
