// The routines that apply price rules, make them from price levels, and verify and repair them.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Operator 1 compares with the one value, any other has the values as its details.
struct Scope {
    int entityType;
    int column;
    int comparison;
    Texts values;
};

class PriceRules : public ::testing::Test {
protected:
    PriceRules() {
        // Category 12 lies in 11, and 11 in 10. The wheel (item 2) is in 12, the frame (item 3) in 10.
        company.Execute(R"(
            INSERT INTO abmc_categories (category_id, parent_id) VALUES (10, NULL), (11, 10), (12, 11);
            UPDATE abmc_item_user SET category_id = 12 WHERE item_id = 2;
            UPDATE abmc_item_user SET category_id = 10 WHERE item_id = 3;
            INSERT INTO abmc_price_rule_item_cf VALUES (1, 'Red');
            INSERT INTO abmc_price_rule_cust_cf VALUES (1, 'North'))");
        Insert(company, "abmc_custom_field_type",
               {{"custom_field_position", "0"},
                {"is_for_customer_bool", "1"},
                {"owner_guid", "'{086E176F-79E4-4900-A1E3-9FEC8812518A}'"}});
        company.Execute("COMMIT");
    }

    // A line rule of ten percent off. Its scopes are numbered 10 * id + 1 and on.
    void AddRule(int id, const std::vector<Scope>& scopes, ColumnValues values = {}) {
        const std::string rule = std::to_string(id);
        values.insert(
            {{"price_rule_id", rule}, {"name", "'R" + rule + "'"}, {"price_rule_type", "3"}, {"value_pct", "-10"}});
        Insert(company, "abmc_price_rule", values);
        for (int number = 10 * id; const Scope& scope : scopes) {
            const std::string scopeId = std::to_string(++number);
            Insert(company, "abmc_price_rule_scope",
                   {{"price_rule_scope_id", scopeId},
                    {"price_rule_id", rule},
                    {"entity_type_id", std::to_string(scope.entityType)},
                    {"column_id", std::to_string(scope.column)},
                    {"operator_id", std::to_string(scope.comparison)},
                    {"value", scope.comparison == 1 ? "'" + scope.values[0] + "'" : "NULL"}});
            for (const std::string& value : scope.comparison == 1 ? Texts{} : scope.values)
                Insert(company, "abmc_price_rule_scope_detail",
                       {{"price_rule_scope_id", scopeId},
                        {scope.entityType >= 98 ? "value" : "entity_id", "'" + value + "'"}});
        }
    }

    void AddItemPrice(int rule, int item, const char* price) {
        Insert(company, "abmc_price_rule_item",
               {{"price_rule_id", std::to_string(rule)},
                {"item_id", std::to_string(item)},
                {"computed_price_amt", price}});
    }

    // The wheel, sold to customer 1 in class 21 at site 22 by rep 23 for job type 24.
    Texts RulesForTheWheel(const std::string& columns = "Price_Rule_ID", bool categories = true) {
        return company.Rows("SELECT " + columns +
                            " FROM GetPriceRuleIDs(2, 1, 21, 22, 23, 24, 'Spring', '2020-06-15', 1, 12, " +
                            (categories ? "1" : "0") + ") ORDER BY 1");
    }

    std::string Paired(const std::string& call) {
        return company.Value("SELECT LIST(Entity_ID ORDER BY Entity_ID) FROM " + call);
    }

    Texts Log() { return company.Rows("SELECT log_line FROM t_verify_log ORDER BY id"); }

    Company company = Company::Upgraded();
};

TEST_F(PriceRules, EveryKindOfScopeTellsTheLineFromAnother) {
    struct Case {
        int entityType;
        int column;
        const char* holds;
    };
    const Case cases[] = {{1, 1, "2"},      {1, 2, "1"},    {1, 5, "4"},     {1, 6, "10"}, {2, 1, "1"},
                          {2, 2, "2"},      {3, 1, "22"},   {4, 1, "23"},    {5, 1, "24"}, {7, 1, "21"},
                          {6, 1, "SPRING"}, {99, 1, "RED"}, {98, 1, "north"}};
    Texts expected;
    int id = 0;
    for (const auto& [entityType, column, holds] : cases) {
        for (const int comparison : {1, 6}) {
            if (comparison == 1 ? entityType >= 98 : entityType == 6)
                continue;
            AddRule(++id, {{entityType, column, comparison, {holds}}});
            expected.push_back(std::to_string(id));
            AddRule(++id, {{entityType, column, comparison, {"77"}}});
        }
    }
    EXPECT_THAT(RulesForTheWheel(), ElementsAreArray(expected));
}

TEST_F(PriceRules, ARuleAppliesWhenAllItsScopesHoldAndItIsInForce) {
    const Scope wheel{1, 1, 1, {"2"}};
    const Scope anotherCustomer{2, 1, 6, {"3"}};
    const Scope twoOfItsCategories{1, 6, 6, {"10", "11"}};
    AddRule(1, {});
    AddRule(2, {wheel, {2, 1, 6, {"3", "1"}}}, {{"from_date", "'2020-06-15'"}, {"to_date", "'2020-06-15'"}});
    AddRule(3, {twoOfItsCategories});
    AddRule(4, {wheel}, {{"price_rule_type", "1"}});

    AddRule(5, {wheel, anotherCustomer});
    AddRule(6, {twoOfItsCategories, anotherCustomer});
    AddRule(7, {{2, 1, 7, {"3"}}});
    AddRule(8, {}, {{"price_rule_type", "1"}});
    AddRule(9, {}, {{"from_date", "'2020-06-16'"}});
    AddRule(10, {}, {{"to_date", "'2020-06-14'"}});
    AddRule(11, {}, {{"is_hidden_bool", "1"}});
    AddRule(12, {}, {{"is_deleted_bool", "1"}});
    AddRule(13, {}, {{"is_delete_pending_bool", "1"}});

    EXPECT_THAT(RulesForTheWheel(), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(RulesForTheWheel("Price_Rule_ID", false), ElementsAre("1", "2", "4"));
}

TEST_F(PriceRules, AnItemsOwnPriceOverridesTheRule) {
    AddRule(1, {});
    AddItemPrice(1, 2, "60");
    AddRule(2, {});
    AddItemPrice(2, 3, "200");
    AddRule(3, {}, {{"value_pct", "NULL"}});
    AddItemPrice(3, 3, "210");
    AddRule(4, {}, {{"value_pct", "NULL"}});
    AddItemPrice(4, 2, "0");

    EXPECT_THAT(RulesForTheWheel("Name, Calc_Method_Type, Value_Pct, Value_Amt"),
                ElementsAre("R1|3|NULL|60.00000", "R2|1|-10.00000|NULL", "R4|3|NULL|0.00000"));
    EXPECT_EQ(Paired("GetPriceRuleItemPairs('', '', '', NULL, NULL) WHERE Price_Rule_ID = 3"), "3");
    // For customers a price of 0 counts as none.
    EXPECT_THAT(company.Rows("SELECT Price_Rule_ID FROM GetPriceRuleCustomerPairs('1', '', NULL, NULL) ORDER BY 1"),
                ElementsAre("1", "2", "3"));
}

TEST_F(PriceRules, RulesArePairedWithTheirItemsAndCustomers) {
    struct Case {
        std::vector<Scope> scopes;
        const char* items; // among 1 to 5, of which 5 is deleted
        const char* customers;
    };
    const Case cases[] = {
        {{}, "1,2,3,4", "1,2,3"},
        {{{1, 1, 6, {"1", "5", "77"}}}, "1", "1,2,3"},
        {{{1, 2, 6, {"1", "2"}}}, "2,3,4", "1,2,3"},
        {{{1, 5, 6, {"4"}}, {1, 1, 6, {"1", "3"}}}, "3", "1,2,3"},
        {{{1, 6, 6, {"11"}}}, "2", "1,2,3"},
        {{{1, 6, 6, {"10", "11"}}}, "2,3", "1,2,3"},
        {{{2, 1, 6, {"3", "10"}}}, "1,2,3,4", "3"},
        {{{2, 1, 6, {"10"}}}, "", ""},
        {{{2, 2, 6, {"2"}}}, "1,2,3,4", "1,2"},
        {{{4, 1, 6, {"1"}}, {5, 1, 6, {"1"}}}, "1,2,3,4", "2"},
        {{{98, 0, 6, {"HARBOR DISTRICT"}}}, "1,2,3,4", "1"},
    };
    company.Execute("UPDATE abmc_item_user SET is_deleted_bool = 1 WHERE item_id = 5");
    for (int id = 0; const auto& [scopes, items, customers] : cases) {
        AddRule(++id, scopes);
        const std::string thisRule = " WHERE Price_Rule_ID = " + std::to_string(id);
        EXPECT_EQ(Paired("GetPriceRuleItemPairs('1,2,3,4,5', NULL, NULL, NULL, NULL, 1)" + thisRule), items) << id;
        EXPECT_EQ(Paired("GetPriceRuleCustomerPairs(NULL, NULL, NULL, NULL)" + thisRule), customers) << id;
    }
    EXPECT_EQ(Paired("GetPriceRuleItemPairs(NULL, NULL, NULL, NULL, NULL) WHERE Price_Rule_ID = 5"), "");
}

TEST_F(PriceRules, PairsOverlapThePeriodAndComeNewestFirst) {
    AddRule(1, {}, {{"from_date", "'2020-01-01'"}, {"to_date", "'2020-03-01'"}});
    AddRule(2, {}, {{"from_date", "'2020-03-31'"}});
    AddRule(3, {}, {{"to_date", "'2020-02-29'"}});
    AddRule(4, {}, {{"from_date", "'2020-04-01'"}});
    AddRule(5, {}, {{"is_hidden_bool", "1"}});
    EXPECT_THAT(company.Rows("CALL GetPriceRuleCustomerPairs('3,1', NULL, '2020-03-01', '2020-03-31')"),
                ElementsAre("2|1|3|0|R2|2020-03-31|9999-12-31", "1|1|3|0|R1|2020-01-01|2020-03-01",
                            "2|3|3|0|R2|2020-03-31|9999-12-31", "1|3|3|0|R1|2020-01-01|2020-03-01"));
}

TEST_F(PriceRules, ACustomersRulesAreListedForEachChosenItem) {
    // Customer 2 has sales rep 1 and job type 1. Item 15 is a service.
    company.Execute(R"(
        UPDATE abmc_customer_user SET class_id = 1 WHERE customer_id = 2;
        UPDATE abmc_item_user SET class_id = 2 WHERE item_id = 3;
        UPDATE abmc_item_user SET is_hidden_bool = 1 WHERE item_id = 15)");
    AddRule(1, {{2, 1, 1, {"2"}}, {4, 1, 1, {"1"}}, {5, 1, 1, {"1"}}, {7, 1, 1, {"1"}}});
    AddRule(2, {{1, 6, 1, {"11"}}});
    AddRule(3, {{4, 1, 1, {"0"}}, {7, 1, 1, {"2"}}});
    const std::pair<const char*, const char*> cases[] = {
        {"2, '2020-06-15', 0, NULL", "1:1,2:1,4:1,5:1,7:1,8:1"},
        {"2, '2020-06-15', 1, '0, 2'", "1:1,4:1"},
        {"2, '2020-06-15', 1, ''", ""},
        {"2, '2020-06-15', 2, '2,6,9,15', 1", "2:1,2:2"},
        {"2, '2020-06-15', 3, '2'", ""},
        {"999, '2020-06-15', 0, ''", "3:3"},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(company.Value("SELECT LIST(Item_ID || ':' || Price_Rule_ID ORDER BY Item_ID, Price_Rule_ID)"
                                " FROM GetCustomerItemPriceRuleIDs(" +
                                std::string(arguments) + ")"),
                  expected)
            << arguments;
}

TEST_F(PriceRules, OnlyCustomersValuesOfDefinedCustomFieldsAreMatched) {
    company.Execute("INSERT INTO abmc_custom_field (abm_id, position, field)"
                    " VALUES ('NAME-00000000004', 0, 'A vendor'), ('NAME-00000000002', 9, 'Not defined')");
    EXPECT_EQ(company.Value("SELECT * FROM v_price_rule_customer_cf"), "NAME-00000000001|0|Harbor district");
}

TEST_F(PriceRules, PriceLevelsBecomeRulesOnce) {
    AddRule(1, {}, {{"name", "'Retail'"}});
    AddRule(2, {}, {{"name", "'Retail[1]'"}});
    AddRule(3, {}, {{"name", "'Old[9]'"}});
    AddRule(4, {}, {{"name", "'Odd[x]'"}});
    for (const auto& [id, name] :
         ColumnValues{{"2", "'Retail'"}, {"3", "'Old[9]'"}, {"4", "'Odd[x]'"}, {"5", "'Gone'"}})
        Insert(company, "abmc_price_level", {{"price_level_id", id}, {"name", name}, {"price_level_type", "1"}});
    company.Execute(R"(
        UPDATE abmc_price_level SET is_deleted_bool = 1 WHERE price_level_id = 5;
        INSERT INTO abmc_price_level_item (price_level_id, item_id, computed_price_amt, computed_price_pct)
        VALUES (1, 3, 99, NULL), (2, 2, 70, NULL), (2, 10, NULL, 12.5))");

    EXPECT_EQ(company.Value("CALL MigratePriceLevelsToRules()"), "4|4|2|1");
    EXPECT_THAT(company.Rows(R"(
        SELECT r.name, r.description, r.price_rule_type, r.value_pct, d.entity_id, p.item_id, p.computed_price_amt
          FROM abmc_price_rule AS r
          JOIN abmc_price_rule_scope AS s ON s.price_rule_id = r.price_rule_id
          LEFT JOIN abmc_price_rule_scope_detail AS d ON d.price_rule_scope_id = s.price_rule_scope_id
          LEFT JOIN abmc_price_rule_item AS p ON p.price_rule_id = r.price_rule_id
         WHERE s.entity_type_id = 2 AND s.column_id = 1 AND s.operator_id = 6 AND r.from_date > '2020-01-01'
         ORDER BY r.migrated_from_level_id)"),
                ElementsAre("Club members|NULL|3|-10.00000|3|NULL|NULL",
                            "Retail[2]|Converted from Price Level: Retail|3|NULL|NULL|2|70.00000",
                            "Old[10]|Converted from Price Level: Old[9]|3|NULL|NULL|NULL|NULL",
                            "Odd[x][1]|Converted from Price Level: Odd[x]|3|NULL|NULL|NULL|NULL"));
    EXPECT_THAT(Log(), ElementsAre("Price level item overriding prices skipped for price level ID = 2 and item ID = 10 "
                                   "due to  item price defined as 12.50000%."));
    EXPECT_EQ(company.Value("CALL MigratePriceLevelsToRules()"), "0|0|0|0");
}

TEST_F(PriceRules, AFailedMigrationIsReportedAndMarksNoLevel) {
    company.Execute("DROP TABLE abmc_price_rule_scope_detail");
    TakeMessages(company);
    EXPECT_EQ(company.Code("CALL MigratePriceLevelsToRules()"), -141);
    EXPECT_THAT(TakeMessages(company), ElementsAre("MigratePriceLevelsToRules failed. SQLCODE = -141"));
    EXPECT_EQ(company.Value("SELECT MAX(migrated_to_rules_bool) FROM abmc_price_level"), "0");
}

TEST_F(PriceRules, VerificationFindsEveryFaultAndRepairsOnlyWhenAsked) {
    const auto verify = [&](int fixIt) {
        return company.Value("BEGIN DECLARE sound BIT; SET sound = VerifyPriceRules(" + std::to_string(fixIt) +
                             "); SELECT sound; END");
    };
    // Customer 10 is deleted and item 10 is not. The orphans rely on keys that are checked only at commit.
    AddRule(1, {{2, 1, 6, {"1", "10"}}, {1, 1, 6, {"10"}}, {7, 1, 7, {"1", "2"}}});
    AddItemPrice(1, 2, "60");
    AddItemPrice(1, 5, "9");
    AddRule(2, {{2, 1, 6, {"1"}}}, {{"is_deleted_bool", "1"}});
    AddItemPrice(2, 3, "200");
    AddRule(3, {{2, 1, 1, {"1"}}});
    AddItemPrice(3, 4, "350");
    company.Execute("UPDATE abmc_item_user SET is_deleted_bool = 1 WHERE item_id = 5;"
                    "DELETE FROM abmc_price_rule WHERE price_rule_id = 3");

    // For each check: the finding, its summary, the repair, its summary.
    const Texts lines = {
        "A record (rule: R1) referencing deleted customer with RecNum 10 found in price_rule_scope_detail.",
        "1 record(s) referencing deleted customer(s) found.",
        "A record (rule: R1) referencing deleted customer with RecNum 10 deleted from price_rule_scope_detail.",
        "1 record(s) referencing deleted customer(s) deleted.",
        "A record (rule: R1) referencing deleted item with RecNum 5 found in price_rule_item.",
        "1 record(s) referencing deleted items found.",
        "A record (rule: R1) referencing deleted item with RecNum 5 deleted from price_rule_item.",
        "1 record(s) referencing deleted items deleted.",
        R"(A record for deleted rule: "R2" referencing  scope record with RecNum 21 found in price_rule_scope.)",
        "1 record(s) for deleted rules, referencing scopes, found in price_rule_scope.",
        R"(A record for deleted rule: "R2", referencing scope record with RecNum 21 deleted from price_rule_scope.)",
        "1 record(s) for deleted rules, referencing scopes, deleted from price_rule_scope.",
        R"(A deleted rule: "R2" referencing an item "Frame" with RecNum 3 found.)",
        "1 record(s) for deleted rules, referencing items, found in price_rule_item.",
        R"(A record for deleted rule: "R2" referencing an item "Frame" with RecNum 3 deleted from price_rule_item.)",
        "1 record(s) for deleted rules, referencing items, deleted from price_rule_item.",
        "A scope record with RecNum 31 with no parent Price Rules found in price_rule_scope.",
        "1 record(s) with no parent Price Rules found in price_rule_scope.",
        "A record with no parent Price Rules with RecNum 31 deleted from price_rule_scope.",
        "1 record(s) for scopes with no parent Price Rules, deleted from price_rule_scope.",
        "A price rule item record for rule 3 and item 4 with no parent Price Rules found in price_rule_item.",
        "1 record(s) with no parent Price Rules found in price_rule_item.",
        "A record with no parent Price Rules for rule 3 and item 4 deleted from price_rule_item.",
        "1 record(s) with no parent Price Rules, deleted from price_rule_item.",
        "A record of not IN_LIST type (rule: R1), but referencing details, found in price_rule_scope with RecNum 13.",
        "1 record(s) of not IN_LIST type, but referencing details, found.",
        "Details referenced in a record of not IN_LIST type (rule: R1), found in price_rule_scope with RecNum 13 "
        "and deleted.",
        "For 1 scope record(s) the referenced detail(s) deleted.",
    };
    const auto logOf = [&](std::size_t linesPerCheck) {
        Texts log = {"Beginning Verify/Rebuild for Price Rules"};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i % 4 < linesPerCheck)
                log.push_back(lines[i]);
        }
        log.push_back("Ending Verify/Rebuild for Price Rules");
        return log;
    };

    EXPECT_EQ(verify(0), "0");
    EXPECT_EQ(Log(), logOf(2));
    EXPECT_EQ(verify(2), "1");
    EXPECT_EQ(Log(), logOf(2));
    EXPECT_EQ(verify(1), "1");
    EXPECT_EQ(Log(), logOf(4));
    EXPECT_EQ(verify(0), "1");
    EXPECT_EQ(Log(), logOf(0));

    EXPECT_THAT(company.Rows("SELECT s.price_rule_scope_id, d.entity_id FROM abmc_price_rule_scope AS s "
                             "LEFT JOIN abmc_price_rule_scope_detail AS d "
                             "ON d.price_rule_scope_id = s.price_rule_scope_id ORDER BY 1"),
                ElementsAre("11|1", "12|10", "13|NULL"));
    EXPECT_EQ(company.Value("SELECT price_rule_id, item_id FROM abmc_price_rule_item"), "1|2");
}

TEST_F(PriceRules, VerificationAcceptsOnlyItsOwnLists) {
    for (const std::string arguments : {"'item', 'item_user; DROP TABLE x', 1", "'vendor', 'vendor_user', 2",
                                        "'item', 'item_user', 2", "NULL, NULL, NULL"}) {
        company.Execute("DELETE FROM t_verify_log");
        TakeMessages(company);
        EXPECT_EQ(company.Value("SELECT VerifyPriceRulesReferenceDeletedEntities(1, " + arguments + ")"), "0");
        EXPECT_THAT(Log(), ElementsAre(StartsWith("An error occured in VerifyPriceRulesReferenceDeletedEntities : -")));
        EXPECT_EQ(TakeMessages(company), Log());
    }
}

} // namespace
} // namespace Testing
