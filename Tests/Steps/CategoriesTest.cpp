// The repair of the item categories' numbering, and the walk through their tree.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The block turns the function's BIT into a one-row result, so a test reads "1" for success and
// "0" for failure.
constexpr const char* kCleanUp = "BEGIN DECLARE done BIT; SET done = CategoryCleanUp(); SELECT done; END";
constexpr const char* kCategories =
    "SELECT category_id, category_name, parent_id, sublevel, is_deleted_bool FROM abmc_categories ORDER BY category_id";
constexpr const char* kItems = "SELECT category_id FROM abmc_item_user WHERE item_id <= 4 ORDER BY item_id";
// Number 4 is missing on purpose: it is the gap that the repair has to fill.
constexpr const char* kOldTree = "(1, 'Root', NULL, 0), (2, 'General', 1, 1), (3, 'Parts', 1, 1), (5, 'Tyres', 3, 2)";

// Items 1 to 4 are in the categories 1, 2, 3 and 5.
Company WithCategories(const std::string& rows) {
    Company company = Company::Upgraded();
    company.Execute("INSERT INTO abmc_categories (category_id, category_name, parent_id, sublevel) VALUES " + rows);
    company.Execute("UPDATE abmc_item_user SET category_id = IF item_id < 4 THEN item_id ELSE 5 ENDIF");
    return company;
}

TEST(CategoryCleanUp, FillsGapsRemovesTheOldRootAndCommits) {
    Company company = WithCategories(kOldTree);
    EXPECT_EQ(company.Value(kCleanUp), "1");
    // This would undo whatever is still uncommitted, so the rows expected below also show that the
    // function committed.
    company.Execute("ROLLBACK");
    // Without Root each number falls by one: General goes from 2 to 1, Parts from 3 to 2, Tyres
    // from 5 to 4, and parents and levels follow. The missing 4 becomes a nameless, deleted row 3.
    // Item 1, which was in Root, ends in General.
    EXPECT_THAT(company.Rows(kCategories),
                ElementsAre("1|General|NULL|0|0", "2|Parts|NULL|0|0", "3|NULL|NULL|-1|1", "4|Tyres|2|1|0"));
    EXPECT_THAT(company.Rows(kItems), ElementsAre("1", "1", "2", "4"));
}

TEST(CategoryCleanUp, LeavesAUsersOwnRootAndAnEmptyTableAlone) {
    EXPECT_EQ(Company::Upgraded().Value(kCleanUp), "1");
    // In the first set Root is not number 1, in the second it has a parent. Either is enough to
    // keep it.
    for (const char* rows :
         {"(1, 'General', NULL, 0), (2, 'Root', NULL, 0)", "(1, 'Root', 2, 1), (2, 'Veg', NULL, 0)"}) {
        Company company = WithCategories(rows);
        const Texts before = company.Rows(kCategories);
        EXPECT_EQ(company.Value(kCleanUp), "1");
        EXPECT_EQ(company.Rows(kCategories), before);
        EXPECT_THAT(company.Rows(kItems), ElementsAre("1", "2", "3", "5"));
    }
}

TEST(CategoryCleanUp, UndoesItsOwnChangesOnAnErrorAndKeepsTheCallers) {
    Company company = WithCategories(kOldTree);
    // Tyres would become number 4, which the CHECK refuses for item 4, so the function fails
    // midway. The new name is the caller's change and is already part of the rows read as the
    // state to return to.
    company.Execute(R"(ALTER TABLE abmc_item_user ADD CHECK (category_id <> 4)
                       go
                       UPDATE abmc_categories SET category_name = 'Tubes' WHERE category_id = 5)");
    const Texts before = company.Rows(kCategories);
    EXPECT_EQ(company.Value(kCleanUp), "0");
    EXPECT_EQ(company.Rows(kCategories), before);
}

TEST(CategoryHierarchy, ListsACategoryWithItsDescendantsOrItsAncestors) {
    Company company = WithCategories(kOldTree);
    // Without a second argument, or with 0, the walk goes down; with 1 it goes up to the root. A
    // leaf such as 5 has only itself below it.
    EXPECT_THAT(company.Rows("CALL GetCategoriesHierarchy(1)"), UnorderedElementsAre("1", "2", "3", "5"));
    EXPECT_THAT(company.Rows("CALL GetCategoriesHierarchy(5, 0)"), ElementsAre("5"));
    EXPECT_THAT(company.Rows("SELECT Category_Id FROM GetCategoriesHierarchy(5, 1)"),
                UnorderedElementsAre("5", "3", "1"));
    EXPECT_THAT(company.Rows("CALL GetCategoriesHierarchy()"), IsEmpty());
}

} // namespace
} // namespace Testing
