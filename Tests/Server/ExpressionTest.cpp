// The dialect's values, operators and built-in functions.
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

// Checks an expression along two paths that must agree, since the same dialect is evaluated both
// outside SQLite and on values that SQLite has held. ExpectValues compares the text of a result,
// and ExpectTruths does the same for conditions, telling unknown apart from false. An expected
// error is written as its SQLCODE and has to appear on both paths of ExpectValues.
class Expressions : public ServerTest {
protected:
    // Each expression goes both ways: computed alone, and stored by SQLite in between.
    void ExpectValues(std::initializer_list<RowsCase> cases) {
        for (const auto& [expression, expected] : cases) {
            // Goes through a LONG VARCHAR variable, so the value's written form, trailing zeros
            // included, is what gets compared.
            EXPECT_EQ(Rows("BEGIN DECLARE v LONG VARCHAR; SET v = " + std::string(expression) + "; SELECT v END"),
                      expected)
                << expression;
            // The derived table with DISTINCT makes the value pass through SQLite before the outer
            // SELECT reads it.
            EXPECT_EQ(Rows("SELECT v FROM (SELECT DISTINCT " + std::string(expression) + " AS v) d"), expected)
                << expression;
        }
    }

    void ExpectTruths(std::initializer_list<RowsCase> cases) {
        for (const auto& [condition, expected] : cases) {
            // IF without a true or false answer yields NULL, so unknown has an expected text of
            // its own.
            EXPECT_EQ(Rows("SELECT IF " + std::string(condition) + " THEN 'true' ELSE 'false' ENDIF"), expected)
                << condition;
            // WHERE keeps a row just for true, so false and NULL both count 0.
            EXPECT_EQ(Rows("SELECT COUNT(*) WHERE " + std::string(condition)), expected == "true" ? "1" : "0")
                << condition;
        }
    }
};

// Decimals keep their scale and round halves away from zero, as -2.675 to -2.68. Integer division
// cuts towards zero, giving -3 for -7 / 2 with a remainder of -1. An overflow is an error, not a
// wider type: 2147483647 + 1 fails. NUMERIC(5,3) leaves two digits before the point, too few for
// 1000, and TINYINT ends at 255.
TEST_F(Expressions, NumbersAreExactAndStayInRange) {
    ExpectValues({
        {"0.1 + 0.2", "0.3"},
        {"999999999999999.99999 - 0.00001", "999999999999999.99998"},
        {"CAST(19.99 AS NUMERIC(20,5)) * -3", "-59.97000"},
        {"CAST(10.0 / 3 AS NUMERIC(20,5))", "3.33333"},
        {"CAST(-2.675 AS NUMERIC(5,2))", "-2.68"},
        {"CAST(1 AS DECIMAL)", "1.000000"},
        {"-7 / 2", "-3"},
        {"-7 % 2", "-1"},
        {"MOD(7.5, 2)", "1.5"},
        {"CAST(-2.9 AS INTEGER)", "-2"},
        {"CAST(' 12 ' AS INT) + NULL", "NULL"},
        {"CAST(CAST(1.1 AS FLOAT) AS NUMERIC(20,10))", "1.1000000000"},
        {"ROUND(1250.55, 1) || ' ' || ROUND(1250, -2) || ' ' || TRUNCNUM(1.99, 1)", "1250.60 1300 1.90"},
        {"FLOOR(-1.5) || CEILING(1.5) || ABS(-3.10) || SIGN(-0.1)", "-223.10-1"},
        {"INTTOHEX(0x80000000 | 26)", "8000001a"},
        {"CAST(LOG10(1000) AS INT)", "3"},
        {"INTTOHEX(CAST(3 * POWER(2, 16) AS INT) | (65537 & 0xFFFF))", "00030001"},
        {"INTTOHEX(CAST(BYTE_SUBSTR(0x000000000000000100000000000000ff, 9, 8) AS VARBINARY))", "00000000000000ff"},
        {"HEXTOINT('0xFFFFFFFF')", "-1"},
        {"1 / 0", "SQLCODE -628"},
        {"1.5 / 0.0", "SQLCODE -628"},
        {"2147483647 + 1", "SQLCODE -158"},
        {"9223372036854775807 * 2", "SQLCODE -158"},
        {"CAST(1000 AS NUMERIC(5,3))", "SQLCODE -158"},
        {"CAST(256 AS TINYINT)", "SQLCODE -158"},
        {"CAST('12a' AS INT)", "SQLCODE -157"},
    });
}

// Joining with || treats NULL as empty text. IFNULL with two arguments gives NULL when the first
// is not null, and with three it picks the third. An unknown condition makes IF return NULL but
// sends CASE to its ELSE. Branches not taken must not be evaluated, or 1 / 0 and the two-row
// subquery would fail.
TEST_F(Expressions, NullFollowsTheDialect) {
    ExpectValues({
        {"'a' || NULL || 1", "a1"},
        {"STRING('a', NULL, 2.50)", "a2.50"},
        {"'a' + 'b'", "ab"},
        {"IFNULL(1, 2)", "NULL"},
        {"IFNULL(NULL, 2, 3) || IFNULL(1, 2, 3)", "23"},
        {"ISNULL(NULL, 1, 2.5)", "1.0"},
        {"NULLIF('a', 'A')", "NULL"},
        {"IF NULL = 1 THEN 'a' ELSE 'b' ENDIF", "NULL"},
        {"CASE WHEN NULL = 1 THEN 'a' ELSE 'b' END", "b"},
        {"CASE 2 WHEN 1 THEN 1 / 0 WHEN 2 THEN 5 END", "5"},
        {"IF 1 = 1 THEN 1 ELSE (SELECT 1 UNION SELECT 2) ENDIF", "1"},
        {"UPPER(NULL)", "NULL"},
    });
}

// SUBSTR and BYTE_SUBSTR treat a negative start differently. SUBSTR from -2 for 4 covers positions
// -2 to 1, where just a exists, while BYTE_SUBSTR counts -3 from the end and gives fg. A negative
// length ends at the start position, hence cd. A negative start makes LOCATE search backwards, so
// -3 in a.b.c finds the point at 2.
TEST_F(Expressions, TextFunctions) {
    // Fifty letters against (a*)*b would take a plain backtracking matcher exponential time, so
    // this must come back as no match. INSTR is known to SQLite but not to the dialect, and has to
    // be refused.
    ExpectValues({
        {"SUBSTR('abcdefgh', -2, 4) || SUBSTRING('abcdefgh', 7) || SUBSTR('abc', 9)", "agh"},
        {"SUBSTR('abc', 1, -1)", "SQLCODE -158"},
        {"BYTE_SUBSTR('abcdefgh', -3, 2) || BYTE_SUBSTR('abcdefgh', 4, -2)", "fgcd"},
        {"LEFT('abc', 2) || RIGHT('abc', 2) || RIGHT('abc', 9)", "abbcabc"},
        {"LOCATE('a.B.b', 'b') || LOCATE('a.B.b', 'b', 4) || LOCATE('a', 'z') || LOCATE('a', '')", "3501"},
        {"LOCATE('a.b.c', '.', -1) || LOCATE('a.b.c', '.', -3) || CHARINDEX('c', 'abc')", "423"},
        {"PATINDEX('%[^0]%', '00a0') || PATINDEX('b%', 'ab')", "30"},
        {"REPLACE('aXbx', 'x', '--')", "a--b--"},
        {"'<' || TRIM('  a b ') || LTRIM(' c ') || RTRIM(' d ') || '>'", "<a bc  d>"},
        {"STUFF('abcd', 2, 2, 'x') || REPEAT('ab', 2) || CHAR(65) || ASCII('a')", "axdababA97"},
        {"CAST('abcdef' AS VARCHAR(3)) || CAST(12345 AS VARCHAR)", "abc12345"},
        {"REGEXP_SUBSTR('^a^^b^^c^', '\\^[^\\^]+\\^', 1, 2)", "^b^"},
        {"REGEXP_SUBSTR('^a^', '\\^[^\\^]+\\^', 1, 2)", "NULL"},
        {"REGEXP_SUBSTR(REPEAT('a', 50), '(a*)*b')", "NULL"},
        {"REPEAT('abcd', 2000000000)", "SQLCODE -158"},
        {"ISNUMERIC('1.5') || ISNUMERIC('1x') || ISNUMERIC('')", "100"},
        {"LENGTH('a', 'b')", "SQLCODE -154"},
        {"CONCAT('a', 'b')", "SQLCODE -265"},
        {"INSTR('a', 'b')", "SQLCODE -265"},
    });
}

// DATEADD clamps to the last day of a shorter month. DATEDIFF counts boundaries crossed, not time
// elapsed: one day from January into February is 1 month, and Saturday to Sunday is 1 week. Thirty
// days are 2,592,000,000 milliseconds, more than a 32-bit result holds. In DATEFORMAT, MM means
// minutes after HH and the month elsewhere. YMD carries month 14 into the next year.
TEST_F(Expressions, Dates) {
    ExpectValues({
        {"DATEADD(second, 1700000000, '1970/01/01')", "2023-11-14 22:13:20.000"},
        {"DATE(DATEADD(month, -1, '2024-03-31'))", "2024-02-29"},
        {"DATE(DATEADD(year, 1, '2024-02-29'))", "2025-02-28"},
        {"CAST('2024-02-28' AS DATE) + 2", "2024-03-01"},
        {"DATE('2024-03-01') - DATE('20240201')", "29"},
        {"DATEDIFF(month, '2024-01-31', '2024-02-01') || DATEDIFF(year, '2024-01-01', '2024-12-31')", "10"},
        {"DATEDIFF(week, '2024-06-01', '2024-06-02') || DATEDIFF(week, '2024-06-02', '2024-06-08')", "10"},
        {"DATEDIFF(second, '1970-01-01', '1969-12-31 23:59:00')", "-60"},
        {"DATEDIFF(millisecond, '2024-01-01', '2024-01-31')", "SQLCODE -158"},
        {"DATEPART(dw, '2024-06-02') || QUARTER('2024-06-30') || DATEPART(dy, '2024-02-01')", "1232"},
        {"YMD(2024, 14, 1)", "2025-02-01"},
        {"DATEFORMAT('2024-06-02 03:04:05.678', 'YYYY-MM-DD HH:MM:SS.sss Mmm')", "2024-06-02 03:04:05.678 Jun"},
        {"CONVERT(VARCHAR(10), DATE('2024-06-02'), 112)", "20240602"},
        {"CONVERT(DATE, '02/06/2024', 103)", "2024-06-02"},
        {"CAST('2023-02-29' AS DATE)", "SQLCODE -157"},
        {"DATEADD(year, 9000, '2024-01-01')", "SQLCODE -158"},
    });
}

// Text ignores case but not a trailing space, and binary values compare byte by byte. Numbers
// compare by value even when one side is text, so '10' > 9 holds although the character 1 sorts
// before 9. A NULL in the list makes NOT IN unknown when nothing matches.
TEST_F(Expressions, ConditionsAgreeInsideAndOutsideSqlite) {
    ExpectTruths({
        {"'abc' = 'ABC'", "true"},
        {"'a' = 'a '", "false"},
        {"'a' < 'B'", "true"},
        {"0x61 = 0x41", "false"},
        {"1 = 1.00", "true"},
        {"-1.5 < -1 AND -10.0 < -9.99 AND 0.09 < 0.1 AND 9.5 < 10", "true"},
        {"'10' > 9", "true"},
        {"1.5 = 1.5e0", "true"},
        {"DATE('2024-01-02') BETWEEN '2024/1/2' AND DATEADD(hour, 1, '2024-01-02')", "true"},
        {"2 IN (1, 2.0, NULL)", "true"},
        {"3 NOT IN (1, NULL)", "NULL"},
        {"'B' IN (SELECT 'b')", "true"},
        {"NULL = 1 OR 1 = 1", "true"},
        {"NOT (NULL = 1 AND 1 = 1)", "NULL"},
        {"'Ab_9' LIKE 'a%[_][0-9]'", "true"},
        {"'a;b' LIKE '%[^a-z.]%'", "true"},
        {"'axb' LIKE 'a!_b' ESCAPE '!'", "false"},
    });
}

TEST_F(Expressions, OutgrowSqlitesParserAndArgumentLimit) {
    Run("CREATE TABLE t (a INT); INSERT INTO t VALUES (7)");
    // Ends with 400 operands, each the single digit 7, so the joined text is 400 long.
    std::string chain = "a";
    for (int i = 1; i < 400; ++i)
        chain += " || ISNULL(a, 0)";
    // Each of the 40 levels adds 1 to the starting 7, which gives 47.
    std::string nest = "a";
    for (int i = 0; i < 40; ++i)
        nest = "IF a > 0 THEN ABS(" + nest + ") + 1 ELSE 0 ENDIF";
    EXPECT_EQ(Rows("SELECT LENGTH(" + chain + "), " + nest + " FROM t"), "400,47");
}

} // namespace
} // namespace StandIn::Sql
