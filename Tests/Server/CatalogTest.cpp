// Objects other than tables, who may see and use them, the system views, and the catalogue in files and clones.
#include "Tests/Server/ServerTest.h"

#include <fstream>

namespace StandIn::Sql {
namespace {

// Sets up a chain of access: books owns a table, a view and a function, clerks is a member of
// books, and ann is a member of clerks. DBA is a member of books as well, so tests can write plain
// t, v or f for its objects. The table starts with one row, id 4 at the default price of -1.5, and
// tests rely on 5 being the next number given out.
class CatalogTest : public ServerTest {
protected:
    void SetUp() override {
        // The order matters: a user must exist before it can be a group, a group before it takes
        // members, and t before the view that reads it.
        for (const char* sql :
             {"GRANT CONNECT TO books", "GRANT GROUP TO books", "GRANT CONNECT TO clerks", "GRANT GROUP TO clerks",
              "GRANT CONNECT TO ann IDENTIFIED BY 'secret-word'", "GRANT MEMBERSHIP IN GROUP books TO clerks, DBA",
              "GRANT MEMBERSHIP IN GROUP clerks TO ann",
              "CREATE TABLE books.t (id INT PRIMARY KEY DEFAULT AUTOINCREMENT, price NUMERIC(9,2) DEFAULT -1.5)",
              "CREATE VIEW books.v AS SELECT id FROM t", "INSERT t (id) VALUES (4)",
              "CREATE FUNCTION books.f() RETURNS INT BEGIN RETURN 7 END"})
            Run(sql);
    }
};

TEST_F(CatalogTest, DefinitionsHaveTheirCodes) {
    // Two failed replacements of v come before the SELECT from it, which shows that a refused
    // CREATE OR REPLACE leaves the old view working. Event names are not kept apart by owner:
    // books.e and a plain e collide and can be dropped under either name, though the owner given
    // must exist.
    ExpectCodes({
        {"CREATE VIEW books.v AS SELECT 1 AS a", kAlreadyExists},
        {"CREATE OR REPLACE VIEW books.t AS SELECT 1 AS a", kAlreadyExists},
        {"CREATE OR REPLACE VIEW books.v AS SELECT missing FROM t", kUnknownColumn},
        {"CREATE OR REPLACE VIEW books.v AS SELECT id FROM v", kUnknownTable},
        {"CREATE VIEW w (a, b) AS SELECT id FROM t", kColumnCountDiffers},
        {"CREATE VIEW w AS SELECT t.id, price AS id FROM t", kAmbiguousColumn},
        {"SELECT id FROM v", kSuccess},
        {"ALTER VIEW w AS SELECT 1 AS a", kUnknownTable},
        {"DROP TABLE v", kUnknownTable},
        {"DROP MATERIALIZED VIEW IF EXISTS books.t", kUnknownMaterializedView},
        {"DROP VIEW IF EXISTS nobody.v", kUnknownUser},
        {"DROP VIEW IF EXISTS books.w", kSuccess},
        {"COMMENT ON TABLE missing IS 'x'", kUnknownTable},
        {"COMMENT ON COLUMN t.missing IS 'x'", kUnknownColumn},
        {"CREATE PROCEDURE books.f() BEGIN END", kAlreadyExists},
        {"ALTER PROCEDURE p() BEGIN END", kUnknownProcedure},
        {"GRANT EXECUTE ON p TO ann", kUnknownProcedure},
        {"ALTER FUNCTION f SET HIDDEN", kSuccess},
        {"DROP PROCEDURE f", kSuccess},
        {"CREATE EVENT books.e HANDLER BEGIN END", kSuccess},
        {"CREATE EVENT e HANDLER BEGIN END", kEventExists},
        {"DROP EVENT e", kSuccess},
        {"ALTER EVENT e DISABLE", kUnknownEvent},
        {"CREATE EVENT e HANDLER BEGIN END", kSuccess},
        {"DROP EVENT nobody.e", kUnknownUser},
        {"DROP EVENT books.e", kSuccess},
        {"GRANT MEMBERSHIP IN GROUP clerks TO ann", kAlreadyMember},
        {"GRANT SELECT ON t TO nobody", kUnknownUser},
        {"REVOKE UPDATE ON t FROM ann", kSuccess},
    });
}

// The view passes through a fixed order of states: created but unreadable, given a unique index,
// switched to immediate refresh, then filled by REFRESH. After that an insert into t shows up
// without another refresh.
TEST_F(CatalogTest, AMaterializedViewStaysCurrentAndPinsItsTables) {
    Run("CREATE MATERIALIZED VIEW m AS SELECT id FROM books.t");
    EXPECT_LT(CodeOf("SELECT id FROM m"), 0);
    EXPECT_LT(CodeOf("ALTER MATERIALIZED VIEW m IMMEDIATE REFRESH"), 0);
    // The new row takes id 5, so m must answer 4;5. Dropping price is refused although m reads
    // just id, and t can be dropped once m is gone, even with the plain view v still reading it.
    ExpectRows({
        {"CREATE UNIQUE INDEX i ON m (id)", ""},
        {"ALTER MATERIALIZED VIEW m IMMEDIATE REFRESH", ""},
        {"REFRESH MATERIALIZED VIEW m", ""},
        {"INSERT t (price) VALUES (1)", ""},
        {"SELECT id FROM m ORDER BY id", "4;5"},
        {"ALTER TABLE t DROP price", "SQLCODE -1037"},
        {"DROP MATERIALIZED VIEW m", ""},
        {"DROP TABLE t", ""},
    });
}

TEST_F(CatalogTest, MembersSeeAGroupsObjectsButNeedGrantsToUseThem) {
    // One login serves the whole table of cases, so grants and memberships changed later must take
    // effect on a connection that is already open.
    Connection ann = database.LogIn("ann", "secret-word");
    // One step: the fixture's connection runs administrator, then ann runs member and must get
    // answer. COMMIT stands where no change of rights is wanted.
    struct Case {
        const char* administrator;
        const char* member;
        const char* answer;
    };
    // The steps accumulate. A grant on v lets ann read it while t stays closed to her, and
    // replacing v keeps that grant. A second v owned by clerks makes the plain name ambiguous, so
    // the following step writes books.v. Once ann leaves clerks, the answer for t changes from
    // -121 to -141, as the name is no longer found through a group.
    for (const auto& [administrator, member, answer] : std::initializer_list<Case>{
             {"COMMIT", "SELECT id FROM v", "SQLCODE -121"},
             {"GRANT SELECT ON v TO clerks", "SELECT id FROM v", "4"},
             {"COMMIT", "SELECT id FROM t", "SQLCODE -121"},
             {"COMMIT", "GRANT SELECT ON t TO ann", "SQLCODE -121"},
             {"COMMIT", "GRANT DBA TO ann", "SQLCODE -121"},
             {"COMMIT", "DROP VIEW v", "SQLCODE -121"},
             {"COMMIT", "CREATE TABLE mine (a INT)", "SQLCODE -121"},
             {"CREATE OR REPLACE VIEW books.v AS SELECT 5 AS id", "SELECT id FROM v", "5"},
             {"CREATE VIEW clerks.v AS SELECT 6 AS id", "SELECT id FROM v", "SQLCODE -852"},
             {"REVOKE SELECT ON books.v FROM clerks", "SELECT id FROM books.v", "SQLCODE -121"},
             {"GRANT EXECUTE ON f TO PUBLIC", "SELECT f()", "7"},
             {"REVOKE MEMBERSHIP IN GROUP clerks FROM ann", "SELECT id FROM t", "SQLCODE -141"},
             {"GRANT DBA TO ann", "SELECT id FROM books.t", "4"},
         }) {
        Run(administrator);
        EXPECT_EQ(Show(ann.Execute(member)), answer) << administrator << "; " << member;
    }
}

TEST_F(CatalogTest, SystemViewsFollowTheCatalogue) {
    // Dropping price frees number 2, which flag then takes. The two grants to ann add up to one
    // row, where G marks the right that she may pass on, Y a plain right and N one she lacks. The
    // sequence's maximum is the largest signed 64-bit integer and has to come back digit for
    // digit.
    ExpectRows({
        {"SELECT cname, colno, nulls, in_primary_key FROM sys.syscolumns WHERE tname = 'T' ORDER BY colno",
         "id,1,N,Y;price,2,Y,N"},
        {"ALTER TABLE t ADD flag BIT DEFAULT 0, DROP price", ""},
        {"SELECT cname, colno, coltype, default_value FROM SYSCOLUMNS WHERE creator = 'books' AND colno > 1",
         "flag,2,bit,0"},
        {"COMMENT ON TABLE t IS 'ledger'", ""},
        {"SELECT table_name, table_type, t.remarks FROM SYSTABLE t JOIN SYSUSERPERM ON creator = user_id"
         " WHERE user_name = 'books' ORDER BY 1",
         "t,BASE,ledger;v,VIEW,NULL"},
        {"GRANT SELECT, DELETE ON t TO ann WITH GRANT OPTION FROM books", ""},
        {"GRANT INSERT ON t TO ann FROM books", ""},
        {"SELECT table_name, selectauth, insertauth, updateauth FROM SYSTABLEPERM JOIN SYSTAB ON table_id = stable_id"
         " JOIN SYSUSER ON user_id = grantee JOIN SYSGROUPS ON member_name = user_name WHERE group_name = 'clerks'",
         "t,G,Y,N"},
        {"SET OPTION PUBLIC.anything = 'yes'", ""},
        {"SELECT user_name, setting FROM SYSOPTIONS WHERE \"option\" = 'anything'", "PUBLIC,yes"},
        {"CREATE SEQUENCE books.s INCREMENT BY 1 START WITH 100 MAXVALUE 9223372036854775807 CYCLE", ""},
        {"SELECT sequence_name, start_with, increment_by, max_value, cycle FROM SYSSEQUENCE"
         " JOIN SYSUSER ON user_id = owner WHERE user_name = 'books'",
         "s,100,1,9223372036854775807,1"},
        {"DROP SEQUENCE books.s", ""},
        {"SELECT COUNT(*) FROM SYSSEQUENCE", "0"},
        {"DELETE FROM SYSTABLE", "SQLCODE -192"},
    });
}

TEST_F(CatalogTest, FilesAndClonesHoldEverythingAndShareNothing) {
    // Leaves t empty but its numbering at 4, and puts a row in the temporary table g, so that the
    // copies can show what travels and what stays behind.
    Run("GRANT ALL ON t TO clerks; CREATE GLOBAL TEMPORARY TABLE g (a INT) NOT TRANSACTIONAL");
    Run("INSERT g VALUES (1); DELETE t; COMMIT");
    // The process id keeps test processes running side by side from using the same file.
    const std::filesystem::path path = testing::TempDir() + "catalog-" + std::to_string(getpid()) + ".db";
    database.SaveAs(path);
    const std::string bytes{std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()), {}};
    EXPECT_EQ(bytes.find("secret-word"), std::string::npos);

    // The reopened file and the clone go through the same checks. The elements of an initializer
    // list are const, so the loop takes each by value to be able to change it.
    for (Database copy : {Database::Open(path), database.Clone()}) {
        EXPECT_THROW(copy.LogIn("ann", "Secret-word"), Error);
        // books was granted CONNECT without a password, and an empty one must not let it in.
        EXPECT_THROW(copy.LogIn("books", ""), Error);
        Connection ann = copy.LogIn("ann", "secret-word");
        // The grant to clerks lets ann insert. The answer 5 shows that the numbering and the price
        // default came along, although t had no rows.
        EXPECT_EQ(Show(ann.Execute("INSERT t (id) VALUES (NULL); SELECT id FROM t WHERE price = -1.5")), "5");
        EXPECT_EQ(ann.Execute("ALTER TABLE t ADD extra INT").code, 0);
        // Asked on a second connection to the copy: row 5 through the view, 7 from the function,
        // and 0 because the row in g was not carried over.
        EXPECT_EQ(Show(copy.Connect().Execute("SELECT id, f(), (SELECT count(*) FROM g) FROM v")), "5,7,0");
    }
    // The column added to both copies must be missing from the original and, on the next line,
    // from the file, so changing an opened database does not write back to its path.
    EXPECT_EQ(CodeOf("SELECT extra FROM t"), kUnknownColumn.number);
    EXPECT_EQ(Database::Open(path).Connect().Execute("SELECT extra FROM t").code, kUnknownColumn.number);

    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Open reads it.
    std::ofstream(path) << "not a database";
    EXPECT_THROW(Database::Open(path), Error);
    std::filesystem::remove(path);
    EXPECT_THROW(Database::Open(path), Error);
}

} // namespace
} // namespace StandIn::Sql
