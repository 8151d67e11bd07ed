// Tables change shape and keep their rows; a change that is refused leaves no trace.
#include "Tests/Server/ServerTest.h"

namespace StandIn::Sql {
namespace {

class AlterTableTest : public ServerTest {
protected:
    void SetUp() override {
        Run("CREATE TABLE parent (id INT PRIMARY KEY, name VARCHAR(10), amount INT)");
        Run("CREATE TABLE child (id INT PRIMARY KEY, parent_id INT,"
            " FOREIGN KEY fk (parent_id) REFERENCES parent (id) ON DELETE CASCADE)");
        Run("INSERT parent VALUES (1, 'one', 10), (2, 'two', NULL), (3, 'TWO', 300)");
        Run("INSERT child VALUES (7, 1), (8, 2)");
    }
};

TEST_F(AlterTableTest, RowsSurviveEachForm) {
    ExpectRows({
        {"ALTER TABLE parent ADD note CHAR(3), ADD flag BIT DEFAULT 1, ADD n INT DEFAULT AUTOINCREMENT", ""},
        {"SELECT * FROM parent ORDER BY id", "1,one,10,NULL,1,1;2,two,NULL,NULL,1,2;3,TWO,300,NULL,1,3"},
        {"ALTER TABLE parent MODIFY n BIGINT, ALTER amount NUMERIC(10,2), RENAME name TO title, DELETE note", ""},
        {"ALTER TABLE parent RENAME elder", ""},
        {"INSERT elder (id, amount) VALUES (4, 0.25)", ""},
        {"SELECT n, title FROM elder WHERE amount + 0.5 IN (10.5, 0.75) ORDER BY id", "1,one;4,NULL"},
        {"ALTER TABLE elder ALTER flag VARCHAR(2), DROP title, ADD title INT", ""},
        {"SELECT flag || 'x', title FROM elder WHERE id = 1", "1x,NULL"},
        {"ALTER TABLE elder ALTER flag SET DEFAULT 'z', ALTER n DROP DEFAULT", ""},
        {"INSERT elder (id) VALUES (5)", ""},
        {"SELECT flag, n FROM elder WHERE id = 5", "z,NULL"},
        {"SELECT * FROM child ORDER BY id", "7,1;8,2"},
        {"INSERT child VALUES (9, 6)", "SQLCODE -194"},
    });
}

TEST_F(AlterTableTest, RowsAndKeysSurviveOutgrowingTheSpareColumns) {
    for (int column = 0; column < 150; ++column)
        Run("ALTER TABLE parent ADD c" + std::to_string(column) + " INT DEFAULT " + std::to_string(column));
    ExpectRows({
        {"SELECT name, c0, c75, c149 FROM parent WHERE id = 2", "two,0,75,149"},
        {"SELECT count(*) FROM child", "2"},
        {"INSERT parent (id) VALUES (3)", "SQLCODE -193"},
        {"DELETE parent WHERE id = 1", ""},
        {"SELECT id FROM child", "8"},
    });
}

TEST_F(AlterTableTest, RefusalsHaveTheirCodes) {
    ExpectCodes({
        {"CREATE TABLE PARENT (a INT)", kAlreadyExists},
        {"CREATE TABLE IF NOT EXISTS parent (a INT)", kSuccess},
        {"CREATE TABLE t (a INT, A INT)", kAlreadyExists},
        {"CREATE TABLE nobody.t (a INT)", kUnknownUser},
        {"ALTER TABLE missing ADD a INT", kUnknownTable},
        {"ALTER TABLE parent ADD name INT NOT NULL", kAlreadyExists},
        {"ALTER TABLE parent ADD a INT NOT NULL", kTableNotEmpty},
        {"ALTER TABLE parent ADD a BIT", kTableNotEmpty},
        {"ALTER TABLE parent ALTER missing INT", kUnknownColumn},
        {"ALTER TABLE parent ALTER amount NOT NULL", kNullForbidden},
        {"ALTER TABLE parent ALTER amount TINYINT", kOutOfRange},
        {"ALTER TABLE parent ALTER name INT", kConversionFailed},
        {"ALTER TABLE parent ALTER name CHAR(2)", kTruncated},
        {"ALTER TABLE parent ALTER id BIGINT", kColumnInIndex},
        {"ALTER TABLE parent ALTER id NULL", kColumnInIndex},
        {"ALTER TABLE parent ALTER id NOT NULL", kSuccess},
        {"ALTER TABLE child DROP parent_id", kColumnInIndex},
        {"ALTER TABLE parent RENAME missing TO name", kUnknownColumn},
        {"ALTER TABLE parent RENAME amount TO name", kAlreadyExists},
        {"ALTER TABLE parent RENAME child", kAlreadyExists},
        {"ALTER TABLE parent ADD PRIMARY KEY (name)", kSecondPrimaryKey},
        {"ALTER TABLE parent ADD UNIQUE (name)", kUniqueViolated},
        {"ALTER TABLE parent ADD UNIQUE (amount)", kNullForbidden},
        {"ALTER TABLE parent ADD UNIQUE (id, name)", kSuccess},
        {"ALTER TABLE parent ADD UNIQUE (ID, name)", kIndexNameTaken},
        {"ALTER TABLE parent DROP UNIQUE (id, name)", kSuccess},
        {"ALTER TABLE parent ADD CHECK (amount < 100)", kCheckViolated},
        {"ALTER TABLE parent ADD CHECK (missing < 100)", kUnknownColumn},
        {"ALTER TABLE child ADD FOREIGN KEY fk (id) REFERENCES parent", kAlreadyExists},
        {"ALTER TABLE child ADD FOREIGN KEY other (id) REFERENCES parent", kParentRowMissing},
        {"ALTER TABLE parent ADD FOREIGN KEY (name) REFERENCES child", kForeignKeyTypeDiffers},
        {"ALTER TABLE child DROP FOREIGN KEY other", kUnknownForeignKey},
        {"CREATE UNIQUE INDEX i ON parent (name)", kUniqueViolated},
        {"CREATE INDEX i ON parent (name DESC)", kSuccess},
        {"CREATE INDEX i ON child (id)", kSuccess},
        {"CREATE INDEX I ON parent (amount)", kIndexNameTaken},
        {"DROP INDEX parent.i", kSuccess},
        {"DROP INDEX parent.i", kUnknownIndex},
        {"DROP INDEX IF EXISTS parent.i", kSuccess},
        {"ALTER TABLE parent DROP PRIMARY KEY", kSuccess},
        {"ALTER TABLE parent DROP PRIMARY KEY", kNoPrimaryKey},
        {"ALTER TABLE parent ADD PRIMARY KEY (name)", kDuplicatePrimaryKey},
    });
    EXPECT_EQ(Rows("SELECT * FROM parent ORDER BY id"), "1,one,10;2,two,NULL;3,TWO,300");
}

TEST_F(AlterTableTest, AFailedClauseUndoesTheEarlierOnesButNotTheCommitBeforeThem) {
    ExpectRows({
        {"ALTER TABLE parent ADD a INT DEFAULT 5, ALTER amount VARCHAR(9), DROP missing", "SQLCODE -143"},
        {"ROLLBACK", ""},
        {"ALTER TABLE parent ADD b INT", ""},
        {"SELECT * FROM parent WHERE amount = 10", "1,one,10,NULL"},
    });
}

TEST_F(AlterTableTest, ForeignKeysGoWithWhatTheyReferToAndTheirRowsStay) {
    for (const char* drop :
         {"ALTER TABLE child DROP CONSTRAINT fk", "ALTER TABLE parent DROP PRIMARY KEY", "DROP TABLE parent"}) {
        connection.Commit();
        Connection copy = database.Clone().Connect();
        EXPECT_EQ(copy.Execute(drop).code, 0) << drop;
        EXPECT_EQ(Show(copy.Execute("SELECT count(*) FROM SYSFOREIGNKEYS")), "0") << drop;
        EXPECT_EQ(copy.Execute("INSERT child VALUES (9, 99)").code, 0) << drop;
        EXPECT_EQ(Show(copy.Execute("SELECT count(*) FROM child")), "3") << drop;
    }
}

} // namespace
} // namespace StandIn::Sql
