// Blocks: variables, control flow, cursors, handlers, built statements and transactions.
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

class BlockTest : public ServerTest {
protected:
    BlockTest() {
        Run("CREATE TABLE t (id INT PRIMARY KEY, name VARCHAR(10));"
            "INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c'); COMMIT;"
            "CREATE VARIABLE trace LONG VARCHAR");
    }

    // What the block appended to the variable `trace`, and then its error.
    void ExpectTraces(std::initializer_list<RowsCase> cases) {
        for (const auto& [body, expected] : cases) {
            Run("SET trace = ''");
            const Result result = connection.Execute("BEGIN " + std::string(body) + " END");
            EXPECT_EQ(Rows("SELECT trace") + Show(result), expected) << body << "\n" << result.message;
            connection.Rollback();
        }
    }
};

TEST_F(BlockTest, VariablesHaveTypesAndScopes) {
    ExpectTraces({
        {"DECLARE a, b INT = 2.9; SET trace = a + b;", "4"},
        {"DECLARE a INT = 1; BEGIN DECLARE A INT = 2; SET trace = a; END; SET trace = trace || a;", "21"},
        {"BEGIN DECLARE a INT; END; SET a = 1;", "SQLCODE -260"},
        {"DECLARE a INT; DECLARE a INT;", "SQLCODE -261"},
        {"DECLARE a CHAR(2); SET a = 'abc';", "SQLCODE -638"},
        {"DECLARE a INT; SET a = 'abc';", "SQLCODE -157"},
        {"DECLARE a INT = 7; SELECT id INTO a FROM t WHERE id = 9; SET trace = SQLCODE || ' ' || a;", "100 7"},
        {"DECLARE a INT; SELECT id INTO a FROM t;", "SQLCODE -185"},
        {"DECLARE a INT; SELECT id, name INTO a FROM t WHERE id = 9;", "SQLCODE -264"},
        {"SELECT id INTO misspelt FROM t WHERE id = 9;", "SQLCODE -260"},
        {"DELETE FROM t WHERE id > 1; SET trace = @@rowcount;", "2"},
        {"UPDATE t SET name = 'x' WHERE id = 9; SET trace = SQLSTATE; SET trace = trace || SQLCODE;", "020000"},
    });
    ExpectCodes({
        {"CREATE VARIABLE trace INT", kVariableExists},
        {"DROP VARIABLE trace", kSuccess},
        {"DROP VARIABLE trace", kUnknownVariable},
        {"DELETE FROM t WHERE id = 9", kNoRow},
    });
    EXPECT_EQ(Show(connection.Execute("SELECT name FROM t WHERE id = ? + :b", {Value::Integer(1), Value::Integer(2)})),
              "c");
}

TEST_F(BlockTest, BranchesAndLoops) {
    ExpectTraces({
        {"IF NULL = 1 THEN SET trace = 'a' ELSEIF 1 = 1 THEN SET trace = 'b' ELSE SET trace = 'c' END IF;", "b"},
        {"CASE 3 WHEN 1 THEN SET trace = 'a'; ELSE SET trace = 'c'; END CASE;", "c"},
        {"DECLARE i INT = 0; WHILE i < 4 LOOP SET i = i + 1; IF i = 2 THEN CONTINUE END IF;"
         " SET trace = trace || i; END LOOP;",
         "134"},
        {"a: LOOP b: LOOP SET trace = trace || 'x'; LEAVE a; END LOOP b; SET trace = 'missed'; END LOOP a;", "x"},
        {"a: BEGIN LOOP LEAVE a; END LOOP; SET trace = 'missed'; END; SET trace = trace || 'after';", "after"},
        {"FOR l AS c CURSOR FOR SELECT id * 2 AS twice, name FROM t ORDER BY id DESC DO"
         " SET trace = trace || twice || name; COMMIT; END FOR;",
         "6c4b2a"},
        {"LOOP SET trace = 'x'; RETURN; END LOOP; SET trace = 'missed';", "x"},
        {"LOOP END LOOP;", "SQLCODE -890"},
    });
}

TEST_F(BlockTest, Cursors) {
    ExpectTraces({
        {"DECLARE done EXCEPTION FOR SQLSTATE '02000'; DECLARE n CHAR(1);"
         " DECLARE c CURSOR FOR SELECT name FROM t ORDER BY id; OPEN c;"
         " l: LOOP FETCH NEXT c INTO n; IF SQLSTATE = done THEN LEAVE l END IF; SET trace = trace || n; END LOOP;"
         " CLOSE c;",
         "abc"},
        {"DECLARE q LONG VARCHAR; DECLARE c CURSOR USING q; SET q = 'SELECT 5'; OPEN c; FETCH c INTO trace;", "5"},
        {"DECLARE c CURSOR FOR SELECT 5; OPEN c; COMMIT; FETCH c INTO trace;", "SQLCODE -180"},
        {"DECLARE c CURSOR FOR SELECT 5; OPEN c WITH HOLD; COMMIT; FETCH c INTO trace;", "5"},
        {"DECLARE c CURSOR FOR SELECT 5; OPEN c; OPEN c;", "SQLCODE -172"},
        {"OPEN c;", "SQLCODE -170"},
        {"FOR l AS c CURSOR FOR SELECT name AS n FROM t x WHERE id <> 2 FOR UPDATE DO"
         " IF n = 'a' THEN DELETE FROM t WHERE CURRENT OF c ELSE UPDATE t SET name = 'z' WHERE CURRENT OF c END IF;"
         " END FOR; SELECT LIST(name ORDER BY id) INTO trace FROM t;",
         "b,z"},
        {"FOR l AS c CURSOR FOR SELECT name AS n FROM t DO DELETE FROM t WHERE CURRENT OF c; END FOR;", "SQLCODE -192"},
    });
}

TEST_F(BlockTest, Handlers) {
    ExpectTraces({
        {"BEGIN SET trace = 'kept'; INSERT INTO t VALUES (1, 'x'); SET trace = 'missed';"
         " EXCEPTION WHEN OTHERS THEN SET trace = trace || SQLCODE; END; SET trace = trace || SQLCODE;",
         "kept-1930"},
        {"DECLARE mine EXCEPTION FOR SQLSTATE '99001'; DECLARE other EXCEPTION FOR SQLSTATE '99002'; SIGNAL mine;"
         " EXCEPTION WHEN other THEN SET trace = 'missed'; WHEN mine THEN SET trace = SQLSTATE;",
         "99001"},
        {"DECLARE other EXCEPTION FOR SQLSTATE '99002'; DELETE FROM gone; EXCEPTION WHEN other THEN", "SQLCODE -141"},
        {"DELETE FROM gone; EXCEPTION WHEN OTHERS THEN SET trace = 'seen'; RESIGNAL;", "seenSQLCODE -141"},
        {"DELETE FROM gone; EXCEPTION WHEN OTHERS THEN BEGIN SET a = 1; EXCEPTION WHEN OTHERS THEN END; RESIGNAL;",
         "SQLCODE -141"},
        {"DELETE FROM gone; EXCEPTION WHEN OTHERS THEN SET trace = ERRORMSG();", "Table 'gone' not found"},
        {"DELETE FROM t WHERE id = 9; SET trace = 'on'; EXCEPTION WHEN OTHERS THEN SET trace = 'missed';", "on"},
        {"RAISERROR 99001 'no'; EXCEPTION WHEN OTHERS THEN SET trace = 'missed';", "SQLCODE -99001"},
        {"RAISERROR 16999 'no';", "SQLCODE -296"},
    });
    EXPECT_EQ(connection.Execute("RAISERROR 17000 '%2! and %1!', 'a', 2").message, "RAISERROR executed: 2 and a");
}

TEST_F(BlockTest, RecordsOnlyTheErrorsThatHandlersKeepFromTheClient) {
    EXPECT_EQ(CodeOf("BEGIN SET a = 1; EXCEPTION WHEN OTHERS THEN RESIGNAL; END"), kUnknownVariable.number);
    EXPECT_EQ(CodeOf("BEGIN DELETE FROM gone; EXCEPTION WHEN OTHERS THEN END"), 0);
    ASSERT_EQ(database.SwallowedErrors().size(), 1U);
    EXPECT_EQ(database.SwallowedErrors()[0].code, kUnknownTable.number);
}

TEST_F(BlockTest, ExecuteImmediate) {
    ExpectTraces({
        {"DECLARE a INT = 2; EXECUTE IMMEDIATE 'SELECT name INTO trace FROM t ' || 'WHERE id = a';", "b"},
        {R"(EXECUTE IMMEDIATE 'SET trace = ''a\\\\b''';)", R"(a\b)"},
        {R"(EXECUTE IMMEDIATE WITH ESCAPES OFF 'SET trace = ''a\\\\b''';)", R"(a\\b)"},
        {"EXECUTE ('DELETE FROM t'); SET trace = @@rowcount;", "3"},
        {"EXECUTE IMMEDIATE 'SELECT 1';", "SQLCODE -946"},
        {"EXECUTE IMMEDIATE WITH RESULT SET ON 'SELECT 1';", "1"},
        {"EXECUTE IMMEDIATE 'SELEC'; EXCEPTION WHEN OTHERS THEN SET trace = SQLCODE;", "-131"},
        {"DECLARE s CHAR(30) = 'EXECUTE IMMEDIATE s'; EXECUTE IMMEDIATE s;", "SQLCODE -274"},
    });
}

TEST_F(BlockTest, TransactionsAndAtomicBlocks) {
    ExpectTraces({
        {"DELETE FROM t WHERE id = 1; SAVEPOINT s; DELETE FROM t; ROLLBACK TO SAVEPOINT s;"
         " SELECT COUNT(*) INTO trace FROM t;",
         "2"},
        {"SAVEPOINT s; COMMIT; RELEASE SAVEPOINT s;", "SQLCODE -220"},
        {"BEGIN DELETE FROM t; DELETE FROM gone; END; EXCEPTION WHEN OTHERS THEN SELECT COUNT(*) INTO trace FROM t;",
         "0"},
        {"BEGIN ATOMIC DELETE FROM t; DELETE FROM gone; END;"
         " EXCEPTION WHEN OTHERS THEN SELECT COUNT(*) INTO trace FROM t;",
         "3"},
        {"ATOMIC COMMIT;", "SQLCODE -267"},
        {"ATOMIC CREATE TABLE u (a INT);", "SQLCODE -267"},
    });
}

TEST_F(BlockTest, DefinitionsCommitTheWorkBeforeThemButTemporaryOnesDoNot) {
    connection.Commit();
    for (const auto& [statement, rows] : std::initializer_list<RowsCase>{
             {"CREATE TABLE u (a INT)", "2"},
             {"ALTER TABLE t ADD n INT", "2"},
             {"CREATE INDEX ti ON t (name)", "2"},
             {"COMMENT ON TABLE t IS 'x'", "2"},
             {"GRANT CONNECT TO zed", "2"},
             {"TRUNCATE TABLE t", "0"},
             {"EXECUTE IMMEDIATE 'CREATE TABLE u (a INT)'", "2"},
             {"SET OPTION PUBLIC.ansi_close_cursors_on_rollback = 'On'", "2"},
             {"DECLARE LOCAL TEMPORARY TABLE w (a INT)", "3"},
             {"CREATE VARIABLE v INT", "3"},
             {"SET TEMPORARY OPTION blocking = 'Off'", "3"},
         }) {
        Connection copy = database.Clone().Connect();
        const std::string sql =
            "DELETE FROM t WHERE id = 1; " + std::string(statement) + "; ROLLBACK; SELECT COUNT(*) FROM t";
        EXPECT_EQ(Show(copy.Execute(sql)), rows) << statement;
    }
}

TEST_F(BlockTest, TemporaryTablesEndWithTheirBlockAndCommitNothing) {
    ExpectRows({
        {"DELETE FROM t WHERE id = 1", ""},
        {"BEGIN DECLARE LOCAL TEMPORARY TABLE w (a INT); INSERT INTO w SELECT id FROM t; SELECT SUM(a) FROM w; END",
         "5"},
        {"SELECT a FROM w", "SQLCODE -141"},
        {"SELECT id INTO #kept FROM t; ROLLBACK; SELECT COUNT(*) FROM t", "3"},
        {"CREATE TABLE #kept (a INT)", "SQLCODE -110"},
        {"DROP TABLE #kept; SELECT id FROM #kept", "SQLCODE -141"},
    });
}

} // namespace
} // namespace StandIn::Sql
