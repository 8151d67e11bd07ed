// Defaults, keys and checks as rows change, and what commit and rollback do to each kind of table.
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

using ConstraintTest = ServerTest;

// Rows 1 and 2 become 2 and 3 in one UPDATE. Row 1 passes through the key 2 while it is still
// taken, which works because keys are compared after the last row has changed.
TEST_F(ConstraintTest, KeysIgnoreCaseAndAreCheckedAtTheEndOfAStatement) {
    // The primary key overrides the NULL written on id, and UNIQUE on code forbids NULL as well.
    Run("CREATE TABLE t (id INT NULL, code CHAR(3) UNIQUE, tag INT, n INT CONSTRAINT small CHECK (n < 5), PRIMARY KEY (id))");
    // Unlike the UNIQUE constraint, a unique index accepts repeated NULLs, so both rows may leave
    // tag empty.
    Run("CREATE UNIQUE INDEX tags ON t (tag)");
    ExpectCodes({
        {"INSERT t (id, code) VALUES (1, 'a'), (2, 'b')", kSuccess},
        {"UPDATE t SET id = id + 1", kSuccess},
        {"UPDATE t SET id = 2", kDuplicatePrimaryKey},
        {"INSERT t (id, code) VALUES (8, 'x'), (9, 'A')", kUniqueViolated},
        {"INSERT t (code) VALUES ('y')", kNullForbidden},
        {"UPDATE t SET code = NULL", kNullForbidden},
        {"UPDATE t SET tag = 1", kUniqueViolated},
        {"UPDATE t SET n = id + 2", kCheckViolated},
        {"INSERT t VALUES (9, 'z', 1, 5)", kCheckViolated},
    });
    // Failed statements must leave nothing behind, including rows that were fine by themselves.
    // With n = id + 2, row 2 gets an allowed 4 before row 3 fails with 5.
    EXPECT_EQ(Rows("SELECT * FROM t ORDER BY id"), "2,a,NULL,NULL;3,b,NULL,NULL");
    ExpectCodes({{"ALTER TABLE t ALTER n DROP CHECK", kSuccess}, {"UPDATE t SET n = 5", kSuccess}});
}

TEST_F(ConstraintTest, ForeignKeysRestrictCascadeAndWaitForTheCommit) {
    // Three ways to refer to p: cascading within p itself, checked by the end of the statement
    // from now_, and checked at commit from later.
    Run("CREATE TABLE p (id INT PRIMARY KEY, up INT REFERENCES p ON DELETE CASCADE)");
    Run("CREATE TABLE now_ (p INT, NOT NULL FOREIGN KEY (p) REFERENCES p (id))");
    Run("CREATE TABLE later (p BIGINT REFERENCES p (id) CHECK ON COMMIT)");
    // Children may precede their parents within one INSERT. Deleting 1 would cascade to 2 and 3,
    // but now_ holds 3, so the whole delete is refused until now_ is emptied. CREATE TABLE commits
    // first, and so meets the same check as COMMIT when 5 is missing. The ROLLBACK then brings 5
    // back.
    ExpectCodes({
        {"INSERT p VALUES (3, 2), (2, 1), (1, NULL), (4, NULL)", kSuccess},
        {"INSERT now_ VALUES (5)", kParentRowMissing},
        {"INSERT now_ VALUES (NULL)", kParentRowMissing},
        {"INSERT now_ VALUES (3)", kSuccess},
        {"UPDATE p SET id = 30 WHERE id = 3", kRowStillReferenced},
        {"DELETE p WHERE id = 1", kRowStillReferenced},
        {"TRUNCATE TABLE now_", kSuccess},
        {"DELETE p WHERE id = 1", kSuccess},
        {"INSERT later VALUES (5), (NULL)", kSuccess},
        {"COMMIT", kParentRowMissing},
        {"INSERT p VALUES (5, NULL)", kSuccess},
        {"COMMIT", kSuccess},
        {"DELETE p WHERE id = 5", kSuccess},
        {"CREATE TABLE t (a INT)", kParentRowMissing},
        {"ROLLBACK", kSuccess},
    });
    EXPECT_EQ(Rows("SELECT id FROM p ORDER BY id"), "4;5");
}

TEST_F(ConstraintTest, ACascadeFollowsAChainOfAnyLength) {
    Run("CREATE TABLE t (id INT PRIMARY KEY, up INT REFERENCES t ON DELETE CASCADE); INSERT t VALUES (1, NULL)");
    // Each pass doubles the chain, with new rows pointing at the one before: with n = 2, rows 1
    // and 2 yield 3 under 2 and 4 under 3. The last pass has n = 16384 and makes 32768 rows, so
    // the delete below must cascade through 32766 of them.
    for (int rows = 1; rows < 30000; rows *= 2)
        Run("INSERT t SELECT id + n, id + n - 1 FROM t, (SELECT " + std::to_string(rows) + " AS n) d");
    EXPECT_EQ(Rows("DELETE t WHERE id = 3; SELECT id FROM t ORDER BY id"), "1;2");
}

TEST_F(ConstraintTest, KeysHoldInTablesLargeEnoughToBeIndexed) {
    Run("CREATE TABLE t (id INT PRIMARY KEY DEFAULT AUTOINCREMENT, name VARCHAR(9))");
    Run("INSERT t (name) VALUES ('a')");
    // Round one numbers 1 to 1024 and is rolled back. Round two starts at 1025, as a rollback does
    // not return numbers, and is committed. Keys must be found correctly after both growth and
    // rollback.
    for (int round = 0; round < 2; ++round) {
        for (int doubling = 0; doubling < 10; ++doubling)
            Run("INSERT t (name) SELECT name FROM t");
        EXPECT_EQ(CodeOf("INSERT t (id) SELECT max(id) FROM t"), kDuplicatePrimaryKey.number);
        Run(round == 0 ? "ROLLBACK; INSERT t (name) VALUES ('a')" : "COMMIT");
    }
    EXPECT_EQ(Rows("SELECT count(*), min(id) FROM t WHERE name = 'A'"), "1024,1025");
}

TEST_F(ConstraintTest, AnIndexOnAnExpressionAddsAComputedColumn) {
    Run("CREATE TABLE t (name VARCHAR(9))");
    // The computed column folds ' a' and 'a  ' to A, which makes them duplicates. It follows
    // updates too: turning c into ' b' collides with B, while 'd ' is stored as D.
    ExpectRows({
        {"INSERT t VALUES (' a')", ""},
        {"CREATE UNIQUE INDEX i ON t (UPPER(TRIM(name)) AS folded)", ""},
        {"INSERT t (name) VALUES ('a  ')", "SQLCODE -196"},
        {"INSERT t (name) VALUES ('b'), ('c')", ""},
        {"UPDATE t SET name = ' b' WHERE name = 'c'", "SQLCODE -196"},
        {"UPDATE t SET name = 'd ' WHERE name = 'c'", ""},
        {"SELECT folded FROM t ORDER BY 1", "A;B;D"},
    });
}

TEST_F(ConstraintTest, DefaultsNumberAndStamp) {
    // After 100 and 101 the sequence starts again at 1, not at 100, which is why the third row
    // gets task 1.
    Run("CREATE SEQUENCE s INCREMENT BY 1 START WITH 100 MAXVALUE 101 CYCLE");
    Run("CREATE TABLE t (id INT DEFAULT AUTOINCREMENT, task INT DEFAULT s.nextval, n INT DEFAULT -1,"
        " made TIMESTAMP DEFAULT CURRENT UTC TIMESTAMP, changed TIMESTAMP DEFAULT UTC TIMESTAMP)");
    // An UPDATE that leaves changed out stamps it again, but made keeps its value, so just row 10
    // shows a later year in changed. Adding a column does not count as an update. Numbering goes
    // on from the highest values used, 11 and 101, even after the rows are deleted.
    ExpectRows({
        {"INSERT t (id) VALUES (NULL), (10), (DEFAULT)", ""},
        {"SELECT id, task, n FROM t ORDER BY id", "1,100,-1;10,101,-1;11,1,-1"},
        {"UPDATE t SET made = '2001-01-01', changed = '2001-01-01'", ""},
        {"ALTER TABLE t ADD more INT DEFAULT 0", ""},
        {"UPDATE t SET n = 0 WHERE id = 10", ""},
        {"SELECT id, year(made) FROM t WHERE year(changed) > 2001", "10,2001"},
        {"ALTER TABLE t ALTER task DEFAULT AUTOINCREMENT", ""},
        {"DELETE t", ""},
        {"INSERT t (n) VALUES (1)", ""},
        {"SELECT id, task FROM t", "12,102"},
    });
}

TEST_F(ConstraintTest, TemporaryTablesFollowTheirCommitAction) {
    Run("CREATE GLOBAL TEMPORARY TABLE loose (a INT) NOT TRANSACTIONAL");
    Run("CREATE TABLE base (a INT)");
    const char* const counts = "SELECT (SELECT count(*) FROM base), (SELECT count(*) FROM loose),"
                               " (SELECT count(*) FROM kept), (SELECT count(*) FROM emptied)";
    const char* const fill = "INSERT loose VALUES (1); INSERT kept VALUES (1); INSERT emptied VALUES (1)";
    // Creating and indexing local temporary tables does not commit, so the first ROLLBACK still
    // removes the row in base. The counts read base, loose, kept, emptied: loose outlives a
    // rollback, kept outlives a commit, and emptied outlives neither.
    ExpectRows({
        {"INSERT base VALUES (1)", ""},
        {"CREATE LOCAL TEMPORARY TABLE kept (a INT) ON COMMIT PRESERVE ROWS", ""},
        {"CREATE LOCAL TEMPORARY TABLE emptied (a INT)", ""},
        {"CREATE INDEX i ON kept (a)", ""},
        {fill, ""},
        {"ROLLBACK", ""},
        {counts, "0,1,0,0"},
        {fill, ""},
        {"COMMIT", ""},
        {counts, "0,2,1,0"},
        // The next table takes over the storage, and must never show these rows.
        {"DROP TABLE kept", ""},
        {"CREATE LOCAL TEMPORARY TABLE kept (a INT) ON COMMIT PRESERVE ROWS", ""},
        {"ROLLBACK", ""},
        {counts, "0,2,0,0"},
    });
}

} // namespace
} // namespace StandIn::Sql
