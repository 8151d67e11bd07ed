// What the parser takes and what it refuses.
#include "StandIn/Server/Syntax/Parser.h"
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

int ParseCode(std::string_view sql) {
    try {
        Parse(sql);
        return 0;
    } catch (const Error& error) {
        return error.Number();
    }
}

std::string Repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

using SyntaxTest = ServerTest;

TEST_F(SyntaxTest, ReadsLiteralsCommentsAndQuotedNames) {
    ExpectRows({
        {R"(SELECT 'it''s', 'a\\b', 'a\nb', '\x41', 'a\tb', '\')", "it's,a\\b,a\nb,A,a\\tb,\\"},
        {"SELECT 1 -- one\n + 2 // two\n + /* a /* nested */ comment */ 3", "6"},
        {R"(SELECT "select" + [a b] + `c` + "d""e" FROM (SELECT 1 "select", 2 [a b], 3 `c`, 4 "d""e") t)", "10"},
        {"SELECT CAST(0x4142 AS VARCHAR(2)), CAST(1.5e1 AS INT)", "AB,15"},
    });
}

TEST_F(SyntaxTest, BindsOperatorsAndBrackets) {
    ExpectRows({
        {"SELECT 2 + 3 * 4, 10 - 3 - 2, 1 + 2 || 3 + 4, 2 * 6 & 3, - 2 * - 3", "14,5,37,4,6"},
        {"SELECT 1 WHERE 1 = 1 OR 1 = 0 AND 1 = 0", "1"},
        {"SELECT 1 WHERE NOT 1 = 0 AND 1 = 0", ""},
        {"SELECT 1 WHERE ((1 + 1) * 2 = 4) AND 3 BETWEEN 1 AND 5 AND 3 NOT IN (1, 2)", "1"},
        {"SELECT ((SELECT 1) + 1) WHERE 2 IN ((SELECT 1) UNION (SELECT 2)) AND 2 IN ((SELECT 2), 3)", "2"},
        {"SELECT TOP 1 (a) FROM (SELECT 1 a UNION ALL SELECT 2) t ORDER BY a DESC", "2"},
    });
}

TEST_F(SyntaxTest, RefusesWhatIsNotTheDialect) {
    for (const char* sql : {
             "",
             "SELECT a FROM t LIMIT 1",
             "SELECT a > b FROM t",
             "SELECT f(a = 1)",
             "SELECT a FROM t WHERE flag",
             "SELECT a FROM t WHERE a = 1 AND b",
             "SELECT a FROM t WHERE a = TRUE",
             "SELECT a FROM t WHERE a == 1",
             "SELECT a::int FROM t",
             "SELECT a AS date FROM t",
             "SELECT t.key FROM t",
             "SELECT a, FROM t",
             "SELECT a FROM (SELECT 1 AS a)",
             "SELECT a FROM t JOIN u USING (a)",
             "SELECT a FROM t CROSS APPLY (SELECT 1 b) u ON 1 = 1",
             "SELECT (SELECT a INTO v FROM t)",
             "SELECT 'unclosed",
             "SELECT 1 /* unclosed",
             "SELECT \"a\\b\"",
             "SELECT 1 SELECT 2",
             "ALTER TABLE t RENAME TO u",
             "ALTER TABLE t ADD COLUMN a INT",
             "ALTER TABLE t DROP COLUMN a",
             "ALTER TABLE t ALTER a",
             "CREATE TABLE t (a BOOLEAN)",
             "CREATE TABLE t (a INT NULL NOT NULL)",
             "CREATE TABLE t (a INT DEFAULT b)",
             "INSERT OR REPLACE INTO t VALUES (1)",
             "BEGIN SET a = 1; DECLARE b INT; END",
             "BEGIN IF 1 = 1 THEN DECLARE b INT; END IF; END",
             "BEGIN SET a = 1 SET b = 2 END",
             "BEGIN SELECT @a = 1; END",
             "BEGIN RAISERROR 17000, 'text'; END",
             "BEGIN BREAK; END",
             "FOR l AS c CURSOR FOR SELECT a + 1 FROM t DO END FOR",
             "a: LOOP LEAVE a; END LOOP b",
             "CREATE PROCEDURE p() BEGIN IF 1 = 0 THEN SELEC 1; END IF; END",
             "CREATE PROCEDURE p() BEGIN DECLARE a VARCHR(3); END",
             "CREATE PROCEDURE p AS SELECT 1; SELECT 2",
             "CREATE PROCEDURE p AS IF 1 = 1 THEN SELECT 1 END IF",
             "CREATE PROCEDURE p AS SELECT @a = 1, 2",
             "UNLOAD SELECT 1 TO 'f' QUOTES MAYBE",
         })
        EXPECT_EQ(ParseCode(sql), kSyntaxError.number) << sql;
    EXPECT_EQ(ParseCode("a: LOOP LEAVE b; END LOOP"), kUnknownLabel.number);
    EXPECT_EQ(ParseCode("SELECT " + std::string(129, 'a')), kSyntaxError.number);
}

TEST_F(SyntaxTest, AnErrorSaysWhereButShowsNoPassword) {
    const Result result = connection.Execute("SELECT 1,\n  FROM t");
    EXPECT_EQ(result.state, "42W04");
    EXPECT_EQ(result.position, 12U);
    EXPECT_TRUE(result.message.starts_with("Syntax error near 'FROM' on line 2")) << result.message;
    EXPECT_EQ(connection.Execute("GRANT CONNECT TO u IDENTIFIED 'secret'").message.find("secret"), std::string::npos);
}

TEST_F(SyntaxTest, DeepOrLongTextIsAnErrorAndNoCrash) {
    constexpr int kTimes = 20000;
    for (const std::string& sql : {
             "SELECT " + Repeated("(", kTimes) + "1" + Repeated(")", kTimes),
             "SELECT " + Repeated("- ", kTimes) + "1",
             "SELECT 1" + Repeated(" + 1", kTimes),
             "SELECT " + Repeated("(", 50) + "1" + Repeated(Repeated(" + 1", 900) + ")", 50),
             "SELECT 1 WHERE " + Repeated("NOT ", kTimes) + "1 = 1",
             "SELECT 1 FROM " + Repeated("(", kTimes) + "t",
             "SELECT 1 FROM t" + Repeated(" CROSS JOIN t", kTimes),
             Repeated("(", kTimes) + "SELECT 1" + Repeated(")", kTimes),
             Repeated("BEGIN ", kTimes),
         })
        EXPECT_EQ(CodeOf(sql), kTooComplex.number) << sql.substr(0, 40);
}

TEST_F(SyntaxTest, NoPrefixOfAStatementIsMistakenForIt) {
    constexpr std::string_view kText = R"(CREATE PROCEDURE o.p(IN a NUMERIC(20, 5) DEFAULT 1.5, OUT b INT) BEGIN
        DECLARE e EXCEPTION FOR SQLSTATE '99001'; /* comment */
        l: FOR f AS c CURSOR FOR SELECT TOP 1 t.*, LIST(DISTINCT "x" ORDER BY 0x1F) y FROM t LEFT JOIN u ON 1 = 1 DO
            IF a NOT LIKE 'x\n' THEN LEAVE l; END IF;
            MERGE INTO t USING (SELECT 1 a) s ON t.a = s.a WHEN NOT MATCHED THEN INSERT (a) VALUES (DEFAULT);
        END FOR l;
        ALTER TABLE t ADD NOT NULL FOREIGN KEY k (a) REFERENCES u (a) ON DELETE CASCADE, RENAME a TO b;
        CASE a WHEN 1 THEN ALTER TABLE t ADD (c INT, d CHAR(1) NULL), DROP e; END CASE;
        EXCEPTION WHEN e THEN MESSAGE CASE a WHEN 1 THEN 2 END TO CLIENT; END)";
    EXPECT_EQ(ParseCode(kText), 0);
    for (std::size_t length = 0; length < kText.size(); ++length)
        EXPECT_EQ(ParseCode(kText.substr(0, length)), kSyntaxError.number) << kText.substr(0, length);
}

} // namespace
} // namespace StandIn::Sql
