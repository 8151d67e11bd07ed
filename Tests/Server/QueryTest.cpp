// Queries, views and data changes.
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

// Supplies a small ledger whose rows hold the awkward cases: a root account without a parent, a
// line without an account, a line without a memo, and memos b and B that count as equal. Queries
// are checked directly with ExpectRows. ExpectAfterChanges is for statements that modify rows, and
// runs each of them from the same committed state.
class Queries : public ServerTest {
protected:
    void SetUp() override {
        // The closing COMMIT is what ROLLBACK in ExpectAfterChanges returns to. Without it the
        // first rollback would take these rows away too.
        Run(R"(CREATE TABLE account (id INT PRIMARY KEY, name VARCHAR(10), parent INT);
               CREATE TABLE line (id INT PRIMARY KEY DEFAULT AUTOINCREMENT, account INT REFERENCES account,
                                  amount NUMERIC(20,5), memo VARCHAR(5) DEFAULT 'none');
               INSERT INTO account VALUES (1, 'Assets', NULL), (2, 'bank', 1), (3, 'Cash', 2);
               INSERT INTO line VALUES (1, 2, 10.10, 'b'), (2, 2, -0.05, 'B'), (3, 3, 2, NULL), (4, NULL, 100, 'a');
               COMMIT)");
    }

    // Runs each change on the same rows, and compares what `query` then finds, or the change's error.
    void ExpectAfterChanges(const std::string& query, std::initializer_list<RowsCase> cases) {
        // Kept so that a failing change can be shown to have altered nothing.
        const std::string before = Rows(query);
        for (const auto& [change, expected] : cases) {
            const std::string answer = Rows(change);
            // Errors come back as text beginning with SQLCODE, so a change whose own answer begins
            // that way counts as failed.
            const bool failed = answer.starts_with("SQLCODE");
            EXPECT_EQ(failed ? answer : Rows(query), expected) << change;
            if (failed) {
                // Checked before the ROLLBACK below, so a failing statement must have undone its
                // own partial work.
                EXPECT_EQ(Rows(query), before) << change;
            }
            Run("ROLLBACK");
        }
    }
};

// Amounts sort by value, with 2 before 10.10. NULL sorts first, so ordering by memo and descending
// id gives 3, 4, 2, 1, and starting at the second row returns 4 and 2. An alias wins over a column
// of the same name in WHERE: -id AS id with id < -2 keeps -3. b and B share a partition, so row 1
// is numbered second behind the smaller amount. XML output leaves out the NULL parent.
TEST_F(Queries, SelectAndOrder) {
    ExpectRows({
        {"SELECT name FROM account ORDER BY name DESC", "Cash;bank;Assets"},
        {"SELECT id FROM line ORDER BY amount", "2;3;1;4"},
        {"SELECT TOP 2 START AT 2 id FROM line ORDER BY memo, 1 DESC", "4;2"},
        {"SELECT id * 2 AS twice, twice + 1 FROM account WHERE twice = 4", "4,5"},
        {"SELECT -id AS id FROM account WHERE id < -2", "-3"},
        {"SELECT COUNT(*) FROM (SELECT DISTINCT memo || '' AS m FROM line) d", "3"},
        {"SELECT 1 AS n UNION SELECT 1.0 UNION SELECT NULL UNION ALL SELECT 0.5 ORDER BY n", "NULL;0.5;1.0"},
        {"SELECT id FROM account EXCEPT SELECT account FROM line", "1"},
        {"SELECT id, ROW_NUMBER() OVER (PARTITION BY memo ORDER BY amount), SUM(amount) OVER (ORDER BY id) "
         "FROM line WHERE id < 3 ORDER BY id",
         "1,2,10.10000;2,1,10.05000"},
        {"SELECT id, 'a<b' AS t, parent FROM account WHERE id = 1 FOR XML RAW, ELEMENTS",
         "<row><id>1</id><t>a&lt;b</t></row>"},
    });
}

// COUNT(memo) and LIST skip NULL, so account 3 counts 0 memos, and LIST over no rows is empty text
// where SUM is NULL. Two LISTs in one query may sort alike, but asking for different orders is an
// error.
TEST_F(Queries, Grouping) {
    ExpectRows({
        {"SELECT account, SUM(amount), COUNT(memo) FROM line GROUP BY account HAVING MIN(amount) < 50 ORDER BY 1",
         "2,10.05000,2;3,2.00000,0"},
        {"SELECT UPPER(memo) AS m, COUNT(*) FROM line GROUP BY m ORDER BY m", "NULL,1;A,1;B,2"},
        {"SELECT COUNT(DISTINCT memo), MAX(name), AVG(DISTINCT account) FROM line, account", "2,Cash,2.500000"},
        {"SELECT SUM(amount), COUNT(*), LIST(memo) FROM line WHERE id > 9", "NULL,0,"},
        {"SELECT LIST(memo, ', ' ORDER BY amount DESC), LIST(DISTINCT account) FROM line", "a, b, B,2,3"},
        {"SELECT LIST(id ORDER BY id), LIST(account ORDER BY line.id) FROM line", "1,2,3,4,2,2,3"},
        {"SELECT LIST(id ORDER BY id), LIST(account ORDER BY id DESC) FROM line", "SQLCODE -904"},
    });
}

TEST_F(Queries, AnAggregateThatSkipsNullWarns) {
    ExpectCodes({
        {"CREATE VARIABLE n INT", kSuccess},
        {"SELECT MAX(account) INTO n FROM line", kNullSkipped},
        {"SELECT MAX(account) INTO n FROM line WHERE account IS NOT NULL", kSuccess},
        {"SET n = (SELECT COUNT(l.id) FROM account a LEFT JOIN line l ON l.account = a.id)", kNullSkipped},
        {"BEGIN UPDATE account SET parent = (SELECT SUM(account) FROM line); END", kNullSkipped},
        {"BEGIN SELECT MIN(account) INTO n FROM line; SET n = 0; END", kSuccess},
    });
}

// JOIN without ON follows the foreign key. The comma binds more loosely than RIGHT JOIN: its 4
// rows are paired with 3 accounts, giving 12.
TEST_F(Queries, Joins) {
    // For account 1 the derived table finds no partner, so d.one must be NULL, even though its
    // ISNULL would turn a missing parent into 1. That expression has to be computed inside the
    // derived table, before the join fills in NULLs. The sort in OUTER APPLY uses a.id, so the
    // subquery depends on the outer row in its ORDER BY as well as its WHERE.
    ExpectRows({
        {"SELECT line.id, name FROM line JOIN account ORDER BY 1", "1,bank;2,bank;3,Cash"},
        {"SELECT a.id, l.id FROM account a FULL OUTER JOIN line l ON l.account = a.id WHERE a.id IS NULL OR l.id IS NULL "
         "ORDER BY 1",
         "NULL,4;1,NULL"},
        {"SELECT COUNT(*) FROM account x, account a RIGHT JOIN line l ON l.account = a.id", "12"},
        {"SELECT a.id, p.name FROM account a LEFT JOIN (line l JOIN account p ON p.id = l.id) ON l.account = a.id "
         "ORDER BY 1, 2",
         "1,NULL;2,Assets;2,bank;3,Cash"},
        {"SELECT a.id, d.one FROM account a LEFT JOIN (SELECT id, ISNULL(parent, 1) AS one FROM account) d "
         "ON d.id = a.parent ORDER BY 1",
         "1,NULL;2,1;3,1"},
        {"SELECT a.id, x.amount FROM account a OUTER APPLY "
         "(SELECT FIRST amount FROM line WHERE account = a.id ORDER BY amount * a.id) x ORDER BY 1",
         "1,NULL;2,-0.05000;3,2.00000"},
        {"SELECT a.id, x.memo FROM account a, LATERAL (SELECT memo FROM line WHERE account = a.id) x "
         "WHERE x.memo = 'b' ORDER BY 1",
         "2,b;2,B"},
        {"SELECT name FROM account JOIN sa_split_list('3,1') s ON s.row_value = id ORDER BY line_num", "Cash;Assets"},
        {"SELECT id, row_value FROM account CROSS APPLY sa_split_list(name, 'a') WHERE id = 2", "2,b;2,nk"},
    });
}

// An inner name is looked up in the subquery's own tables first, so account means line's column
// there. In a grouped query a subquery may use the grouped line.account. As a value it must give
// one column and at most one row: account 2 has two lines, which is an error.
TEST_F(Queries, Subqueries) {
    ExpectRows({
        {"SELECT (SELECT SUM(amount) FROM line WHERE account = a.id) FROM account a ORDER BY id",
         "NULL;10.05000;2.00000"},
        {"SELECT id FROM account a WHERE NOT EXISTS (SELECT * FROM line WHERE account = a.id)", "1"},
        {"SELECT id FROM account WHERE id IN (SELECT amount FROM line)", "2"},
        {"SELECT account, (SELECT name FROM account WHERE id = line.account) FROM line WHERE id < 3 GROUP BY account",
         "2,bank"},
        {"SELECT (SELECT id FROM line WHERE account = a.id) FROM account a", "SQLCODE -186"},
        {"SELECT (SELECT id, name FROM account)", "SQLCODE -151"},
    });
}

TEST_F(Queries, Recursion) {
    // Climbs from Cash to the root, putting each parent's name in front: Cash, then bank:Cash,
    // then Assets:bank:Cash, where the parent is NULL. The CAST gives path a type that can hold
    // the growing text. The case below that starts from a bare 'a' is refused.
    const std::string path = "WITH RECURSIVE up (id, path) AS (SELECT parent, CAST(name AS LONG VARCHAR) FROM account "
                             "WHERE id = 3 UNION ALL SELECT a.parent, a.name || ':' || path FROM up JOIN account a "
                             "ON a.id = up.id) SELECT path FROM up WHERE id IS NULL";
    // A recursive query needs the RECURSIVE keyword, a column list and UNION ALL. Two recursive
    // steps are needed for path, so a limit of 1 stops it, and setting the option to nothing lifts
    // that limit again. The last case makes 3 the parent of 1, a loop from 3 to 2 to 1 and back,
    // which the restored limit has to end.
    ExpectRows({
        {path, "Assets:bank:Cash"},
        {"INSERT INTO account (id, name) WITH RECURSIVE c (i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM c WHERE i < 5) "
         "SELECT i, 'n' || i FROM c; SELECT LIST(name ORDER BY id) FROM account WHERE id > 3",
         "n4,n5"},
        {"CREATE VIEW chain AS WITH RECURSIVE c (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 3) "
         "SELECT i FROM c; SELECT SUM(i) FROM chain",
         "6"},
        // WITH heads only a statement's own query, never a subquery.
        {"SELECT a.id, x.n FROM account a CROSS APPLY (WITH RECURSIVE c (i) AS (SELECT a.id UNION ALL "
         "SELECT i + 1 FROM c WHERE i < 3) SELECT COUNT(*) AS n FROM c) x ORDER BY 1",
         "SQLCODE -131"},
        {"SELECT * FROM (WITH w AS (SELECT 1 AS i) SELECT i FROM w) d", "SQLCODE -131"},
        {"SELECT id FROM account WHERE id IN (WITH w AS (SELECT 1 AS i) SELECT i FROM w)", "SQLCODE -131"},
        {"SELECT (WITH w AS (SELECT 1 AS i) SELECT i FROM w)", "SQLCODE -131"},
        {"IF EXISTS (WITH w AS (SELECT 1 AS i) SELECT i FROM w) THEN SELECT 1 END IF", "SQLCODE -131"},
        {"WITH v AS (WITH w AS (SELECT 1 AS i) SELECT i FROM w) SELECT * FROM v", "SQLCODE -131"},
        {"WITH RECURSIVE c (t) AS (SELECT 'a' UNION ALL SELECT t || 'a' FROM c) SELECT * FROM c", "SQLCODE -945"},
        {"WITH RECURSIVE c AS (SELECT 1 AS i UNION ALL SELECT i FROM c) SELECT * FROM c", "SQLCODE -922"},
        {"WITH RECURSIVE c (i) AS (SELECT 1 UNION SELECT i FROM c) SELECT * FROM c", "SQLCODE -921"},
        {"WITH c (i) AS (SELECT 1 UNION ALL SELECT i FROM c) SELECT * FROM c", "SQLCODE -938"},
        {"WITH RECURSIVE b (j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM b WHERE j < 3), "
         "c (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c JOIN b ON i = j) SELECT * FROM c",
         "SQLCODE -921"},
        {"SET TEMPORARY OPTION max_recursive_iterations = 1; " + path, "SQLCODE -923"},
        {"SET TEMPORARY OPTION max_recursive_iterations = ; " + path, "Assets:bank:Cash"},
        {"UPDATE account SET parent = 3 WHERE id = 1; " + path, "SQLCODE -923"},
    });
}

// SQLite may read an unknown name in double quotes as text, so the quoted nmae must be caught as a
// missing column. An alias hides the table's own name. A join without ON fails when no foreign key
// links the tables, and also when two do, which is why ALTER TABLE adds a second one. A derived
// table cannot see its neighbour's columns unless it is LATERAL.
TEST_F(Queries, RefusesWhatTheServerWould) {
    ExpectRows({
        {"SELECT * FROM ledger", "SQLCODE -141"},
        {"SELECT account.id FROM account a", "SQLCODE -142"},
        {"SELECT dbo.account.id FROM DBA.account", "SQLCODE -142"},
        {"SELECT \"nmae\" FROM account", "SQLCODE -143"},
        {"SELECT id FROM account, line", "SQLCODE -144"},
        {"SELECT 1 FROM account a JOIN account b", "SQLCODE -146"},
        {"SELECT memo, COUNT(*) FROM line", "SQLCODE -149"},
        {"SELECT account FROM line GROUP BY account ORDER BY id", "SQLCODE -149"},
        {"SELECT (SELECT name FROM account WHERE id = line.id) FROM line GROUP BY account", "SQLCODE -149"},
        {"ALTER TABLE line ADD other INT REFERENCES account; SELECT 1 FROM line JOIN account", "SQLCODE -147"},
        {"SELECT id FROM line WHERE SUM(amount) > 0", "SQLCODE -150"},
        {"SELECT 1 UNION SELECT 1, 2", "SQLCODE -153"},
        {"SELECT * FROM (SELECT id + 1 FROM line) d", "SQLCODE -163"},
        {"SELECT 1 FROM account a, (SELECT id FROM line WHERE account = a.id) d", "SQLCODE -824"},
        {"SELECT later + 1, id AS later FROM line", "SQLCODE -831"},
        {"SELECT DISTINCT memo FROM line ORDER BY id", "SQLCODE -854"},
    });
    // The message gives the table's real name first and the alias in brackets.
    EXPECT_EQ(connection.Execute("SELECT a.nmae FROM account a").message, "Column 'nmae' not found in 'account' (a)");
}

TEST_F(Queries, ViewsAreBoundWhenCreatedAndNestDeeply) {
    // A view cannot use a block's local variable or a temporary table, but it may use a variable
    // of the connection. It stays bound to that one: a local shared of 2 in the reading block does
    // not hide the connection's 1.
    ExpectRows({
        {"CREATE VIEW v AS SELECT nmae FROM account", "SQLCODE -143"},
        {"CREATE VIEW v AS SELECT Missing(id) AS m FROM account", "SQLCODE -265"},
        {"CREATE VIEW v AS SELECT id + 1 FROM account", "SQLCODE -163"},
        {"BEGIN DECLARE mine INT; CREATE VIEW v AS SELECT mine; END", "SQLCODE -143"},
        {"SELECT id INTO #ids FROM account; CREATE VIEW v AS SELECT id FROM #ids", "SQLCODE -766"},
        {"CREATE VARIABLE shared INT = 1; CREATE VIEW v AS SELECT shared", ""},
        {"BEGIN DECLARE shared INT = 2; SELECT * FROM v; END", "1"},
    });
    Run("CREATE VIEW v0 AS SELECT a.*, 0 AS depth FROM account a");
    // Each view adds three joins to the one below, so v25 written out in full would read account
    // 76 times, more than the 64 tables SQLite takes in one join. The depth column counts the
    // levels and must come out as 25.
    for (int i = 1; i <= 25; ++i) {
        Run("CREATE VIEW v" + std::to_string(i) + " AS SELECT v.id, v.depth + 1 AS depth FROM v" +
            std::to_string(i - 1) +
            " v JOIN account a ON a.id = v.id JOIN account b ON b.id = a.id JOIN account c ON c.id = b.id");
    }
    // A new column in account must not disturb the views, while renaming one they use shows as an
    // error when the view is next read.
    ExpectRows({
        {"ALTER TABLE account ADD note INT; SELECT * FROM v25 WHERE id = 2", "2,25"},
        {"ALTER TABLE account RENAME id TO code; SELECT * FROM v1", "SQLCODE -143"},
    });
}

TEST_F(Queries, Insert) {
    // The text '1.000005' is rounded to the column's five decimals, 1.00001. AUTO NAME pairs
    // values with columns by alias, not position. ON EXISTING UPDATE changes just the columns
    // listed, so row 4 keeps its amount of 100. It needs a primary key, and says so even when
    // there are no rows to insert. In (9), (1) the second row is a duplicate, and 9 must go with
    // it.
    ExpectAfterChanges(
        "SELECT account, amount, memo FROM line WHERE id > 3 ORDER BY id",
        {
            {"INSERT INTO line (amount, memo) VALUES ('1.000005', DEFAULT)", "NULL,100.00000,a;NULL,1.00001,none"},
            {"INSERT INTO line WITH AUTO NAME SELECT 'x' memo, id account FROM account WHERE id = 1",
             "NULL,100.00000,a;1,NULL,x"},
            {"INSERT INTO line (id, memo) ON EXISTING UPDATE VALUES (4, 'u')", "NULL,100.00000,u"},
            {"INSERT INTO line (id, memo) ON EXISTING SKIP VALUES (4, 's'), (9, 's')", "NULL,100.00000,a;NULL,NULL,s"},
            {"INSERT INTO line (memo) SELECT name FROM account ORDER BY id DESC", "SQLCODE -638"},
            {"INSERT INTO line (id) VALUES (9), (1)", "SQLCODE -193"},
            {"SELECT id INTO #keyless FROM line; INSERT #keyless ON EXISTING SKIP SELECT 1 WHERE 1 = 0",
             "SQLCODE -118"},
            {"INSERT INTO line (id, memo) VALUES (9)", "SQLCODE -207"},
            {"INSERT INTO line (id, mmeo) VALUES (9, '')", "SQLCODE -143"},
        });
}

TEST_F(Queries, UpdateAndDelete) {
    // The right-hand sides see the old row, so SET id = id + 1, memo = id stores the former id. A
    // line paired with three accounts is still updated once, giving b+ and not b+++. When FROM
    // gives line an alias, the target must use that alias too, or the statement is refused. The
    // division fails at id 3, and the changes to rows 1 and 2 have to be undone.
    ExpectAfterChanges(
        "SELECT LIST(id || memo ORDER BY id) FROM line",
        {
            {"UPDATE line SET id = id + 1, memo = id", "21,32,43,54"},
            {"UPDATE line SET memo = name FROM line JOIN account a ON a.id = line.account", "1bank,2bank,3Cash,4a"},
            {"UPDATE line l SET l.memo = DEFAULT FROM account a WHERE a.id = l.account AND a.name = 'cash'",
             "1b,2B,3none,4a"},
            {"UPDATE line SET memo = memo || '+' FROM account", "1b+,2B+,3+,4a+"},
            {"UPDATE line l SET memo = name FROM line l, account a WHERE a.id = l.account", "1bank,2bank,3Cash,4a"},
            {"UPDATE line SET memo = 'x' FROM line l", "SQLCODE -131"},
            {"UPDATE line SET memo = name FROM line l, account a WHERE a.id = l.account", "SQLCODE -131"},
            {"DELETE line FROM line l WHERE l.id = 1", "SQLCODE -131"},
            {"UPDATE account a, line l SET memo = a.name WHERE a.id = l.account", "1bank,2bank,3Cash,4a"},
            {"UPDATE line SET memo = 'x' FROM line k, line l", "SQLCODE -131"},
            {"UPDATE line SET memo = 10 / (3 - id)", "SQLCODE -628"},
            {"DELETE TOP 1 FROM line ORDER BY amount DESC", "1b,2B,3"},
            {"DELETE line FROM line JOIN account a ON a.id = line.account WHERE a.parent = 1", "3,4a"},
        });
    // Finding no row to change is not an error but the positive code 100.
    EXPECT_EQ(connection.Execute("UPDATE line SET memo = 'x' WHERE id = 9").code, 100);
}

TEST_F(Queries, Merge) {
    ExpectAfterChanges(
        "SELECT LIST(id || name ORDER BY id) FROM account",
        {
            {"MERGE INTO account a USING (SELECT id, memo FROM line) s ON a.id = s.id "
             "WHEN MATCHED AND s.id = 1 THEN SKIP WHEN MATCHED THEN UPDATE SET name = a.name || s.memo "
             "WHEN NOT MATCHED THEN INSERT (id, name) VALUES (s.id, s.memo)",
             "1Assets,2bankB,3Cash,4a"},
            {"MERGE INTO account USING WITH AUTO NAME (SELECT 'new' AS name, id FROM line WHERE id > 2) s "
             "ON PRIMARY KEY WHEN MATCHED THEN UPDATE WHEN NOT MATCHED THEN INSERT",
             "1Assets,2bank,3new,4new"},
            {"MERGE INTO account a USING line l ON a.id = l.id AND l.id = 1 WHEN MATCHED THEN DELETE", "2bank,3Cash"},
            {"MERGE INTO account a USING line l ON a.id = l.account WHEN MATCHED THEN UPDATE SET name = 'x'",
             "SQLCODE -1211"},
            {"MERGE INTO account a USING line l ON a.id = l.id WHEN MATCHED THEN UPDATE SET name = 'x' "
             "WHEN NOT MATCHED THEN RAISERROR",
             "SQLCODE -1254"},
        });
}

} // namespace
} // namespace StandIn::Sql
