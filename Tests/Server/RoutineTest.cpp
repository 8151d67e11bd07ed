// Procedures and functions in both dialects, the system's own procedures, and the check of routines' names.
#include "Tests/Server/ServerTest.h"

#include <gmock/gmock.h>

namespace StandIn::Sql {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class RoutineTest : public ServerTest {
protected:
    RoutineTest() {
        Run("CREATE TABLE t (id INT PRIMARY KEY DEFAULT AUTOINCREMENT, name VARCHAR(10));"
            "INSERT INTO t (name) VALUES ('a'), ('b'), ('c'); COMMIT");
    }
};

TEST_F(RoutineTest, PassesArgumentsInAndOut) {
    Run("CREATE PROCEDURE p(IN a INT, OUT b INT, INOUT c INT, IN d INT DEFAULT 10) BEGIN"
        " SET b = ISNULL(b, 0) + a + d; SET c = c * 2; SET a = 0; RETURN 7; END");
    ExpectRows({
        {"BEGIN DECLARE a, b, c, r INT = 3; r = CALL p(a, b, c); SELECT a, b, c, r; END", "3,13,6,7"},
        {"BEGIN DECLARE x INT; CALL p(d = 1, c = 5, a = 1, b = x); SELECT x; END", "2"},
        {"CALL p()", "SQLCODE -154"},
        {"CALL p(1, 2, 3, 4, 5)", "SQLCODE -154"},
        {"CALL p(z = 1)", "SQLCODE -615"},
        {"CALL q()", "SQLCODE -265"},
    });
}

TEST_F(RoutineTest, NamesResolveWhenAStatementRuns) {
    ExpectRows({
        {"CREATE PROCEDURE p() BEGIN SELECT a FROM later; END", ""},
        {"CALL p()", "SQLCODE -141"},
        {"BEGIN DECLARE LOCAL TEMPORARY TABLE later (a INT); INSERT INTO later VALUES (4); CALL p(); END", "4"},
        {"ALTER PROCEDURE p() BEGIN SET mine = 1; END", ""},
        {"BEGIN DECLARE mine INT; CALL p(); END", "SQLCODE -260"},
    });
}

TEST_F(RoutineTest, QueriesCallFunctionsAndProcedures) {
    Run("CREATE FUNCTION fact(n INT) RETURNS BIGINT BEGIN"
        " IF n <= 1 THEN RETURN 1 END IF; RETURN n * fact(n - 1); END;"
        "CREATE FUNCTION commits() RETURNS INT BEGIN COMMIT; RETURN 1; END;"
        "CREATE FUNCTION lookup(n INT) RETURNS CHAR(1) BEGIN"
        " DECLARE r CHAR(1); SELECT name INTO r FROM t WHERE id = n; RETURN r; END;"
        "CREATE PROCEDURE upto(n INT) RESULT (x DECIMAL(3, 1)) BEGIN SELECT id FROM t WHERE id <= n; END;"
        "CREATE PROCEDURE wide() RESULT (x INT) BEGIN SELECT 1, 2; END");
    ExpectRows({
        {"SELECT fact(id + 2), lookup(id + 1) FROM t ORDER BY id", "6,b;24,c;120,NULL"},
        {"SELECT fact(1, 2)", "SQLCODE -154"},
        {"DELETE FROM t WHERE id = commits()", "SQLCODE -267"},
        {"BEGIN DELETE FROM t WHERE id = 9; IF lookup(1) = 'a' THEN SELECT SQLCODE, @@rowcount END IF; END", "100,0"},
        {"SELECT id, COUNT(x) FROM t, LATERAL(upto(t.id)) u GROUP BY id ORDER BY id", "1,1;2,2;3,3"},
        {"CALL wide()", "SQLCODE -114"},
    });
    EXPECT_EQ(connection.Execute("CALL upto(1)").resultSets.at(0).columns.at(0).name, "x");
}

TEST_F(RoutineTest, EndlessRecursionEndsInAnError) {
    std::string longSum = "CREATE FUNCTION f() RETURNS INT BEGIN RETURN f()";
    for (int i = 0; i < 900; ++i)
        longSum += " + 1";
    ExpectCodes({
        {longSum + "; END; SELECT f()", kNestedTooDeeply},
        {"CREATE PROCEDURE p() BEGIN CALL p(); EXCEPTION WHEN OTHERS THEN CALL p(); END; CALL p()", kNestedTooDeeply},
        {"CREATE EVENT e HANDLER BEGIN TRIGGER EVENT e; TRIGGER EVENT e; END; TRIGGER EVENT e", kNestedTooDeeply},
    });
}

TEST_F(RoutineTest, TransactSql) {
    Run(R"(CREATE PROCEDURE report (@from INT, @word VARCHAR(5) = 'none') AS
        BEGIN
            DECLARE @i INT, @name VARCHAR(10)
            CREATE TABLE #rows (n NUMERIC(2, 0) IDENTITY, label VARCHAR(20))
            DECLARE c CURSOR FOR SELECT id FROM t WHERE id >= @from ORDER BY id
            OPEN c
            FETCH NEXT c INTO @i
            WHILE @@sqlstatus = 0
            BEGIN
                DECLARE @inner INT
                SELECT @name = name, @inner = id FROM t WHERE id = @i
                IF @inner = 1 SET @name = @word
                ELSE IF @inner = 3 BREAK
                INSERT #rows (label) VALUES (@name + '!')
                FETCH c INTO @i
            END
            CLOSE c
            DEALLOCATE CURSOR c
            IF @from > 3 RETURN
            SELECT n, shown = label FROM #rows ORDER BY n
        END)");
    ExpectRows({
        {"CALL report(1)", "1,none!;2,b!"},
        {"EXEC report 2, 'x'", "1,b!"},
        {"CALL report(4)", ""},
        {"SELECT n FROM #rows", "SQLCODE -141"},
    });
}

TEST_F(RoutineTest, OnExceptionResumeGoesOnWithTheCode) {
    Run("CREATE PROCEDURE p() ON EXCEPTION RESUME BEGIN DECLARE code INT;"
        " EXECUTE IMMEDIATE 'VALIDATE TABLE gone'; SET code = SQLCODE; SELECT code, ERRORMSG(code); END");
    EXPECT_EQ(Rows("CALL p()"), "-141,Table 'gone' not found");
    EXPECT_EQ(database.SwallowedErrors().at(0).routine, "p");
}

TEST_F(RoutineTest, ATemporaryProcedureIsItsConnectionsAlone) {
    Run("CREATE TEMPORARY PROCEDURE p() BEGIN SELECT 1; END");
    EXPECT_EQ(Rows("CALL p()"), "1");
    EXPECT_EQ(database.Connect().Execute("CALL p()").code, kUnknownProcedure.number);
    ExpectRows(
        {{"CREATE TEMPORARY PROCEDURE p() BEGIN END", "SQLCODE -110"}, {"DROP PROCEDURE p; CALL p()", "SQLCODE -265"}});
}

TEST_F(RoutineTest, ARoutineRunsWithItsOwnersRights) {
    Run("GRANT CONNECT TO guest IDENTIFIED BY pw; CREATE PROCEDURE p() BEGIN SELECT COUNT(*), USER FROM t; END");
    Connection guest = database.LogIn("guest", "pw");
    EXPECT_EQ(guest.Execute("CALL DBA.p()").code, kPermissionDenied.number);
    Run("GRANT EXECUTE ON p TO guest");
    EXPECT_EQ(Show(guest.Execute("CALL DBA.p()")), "3,guest");
    EXPECT_EQ(guest.Execute("SELECT id FROM DBA.t").code, kPermissionDenied.number);
}

TEST_F(RoutineTest, SystemProcedures) {
    ExpectRows({
        {"SELECT line_num, row_value FROM sa_split_list('a,, b,') ORDER BY 1", "1,a;2,;3, b;4,"},
        {"CALL sa_split_list('abc--d', '--', 2)", "1,ab;2,d"},
        {"SELECT COUNT(*) FROM sa_split_list(NULL)", "0"},
        {"CALL sa_validate(check_type = 'express')", "No error detected"},
        {"CALL sa_reset_identity('t', 'DBA', 50); INSERT INTO t (name) VALUES ('d'); SELECT @@identity", "51"},
        {R"(SELECT * FROM OPENXML('<?xml version="1.0"?><r><p n="a&amp;b" v=''1''/><q n="no"/><p n="c"></p></r>', '/r/p')
            WITH (n VARCHAR(9) '@n', v INT '@v'))",
         "a&b,1;c,NULL"},
        {"SELECT * FROM OPENXML('<r><p></r>', '/r/p') WITH (n INT '@n')", "SQLCODE -888"},
    });
}

TEST_F(RoutineTest, TheCheckFindsMisspeltNamesOnPathsThatNeverRun) {
    Run(R"(CREATE PROCEDURE p(IN wanted INT) BEGIN
        DECLARE LOCAL TEMPORARY TABLE w (a INT);
        FOR l AS c CURSOR FOR SELECT id AS found FROM t WHERE id = wanted DO INSERT INTO w VALUES (found); END FOR;
        IF 1 = 0 THEN UPDATE t SET nmae = 'x'; END IF;
        DELETE FROM t;
        EXCEPTION WHEN OTHERS THEN CALL p(1, 2);
        END)");
    Run("CREATE EVENT e HANDLER BEGIN SET gone = 1; END");
    EXPECT_THAT(database.CheckRoutines(), ElementsAre(AllOf(StartsWith("DBA.p, line 4"), EndsWith("(-143)")),
                                                      AllOf(StartsWith("DBA.p, line 6"), EndsWith("(-154)")),
                                                      AllOf(StartsWith("DBA.e, line 1"), EndsWith("(-260)"))));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM t"), "3");
}

} // namespace
} // namespace StandIn::Sql
