// The advanced-reporting views of lists, names and prices, the functions behind them, and the group's rights.
#include "Tests/Support/AdvancedViews.h"

namespace Testing {
namespace {

TEST_F(AdvancedViews, AMemberOfTheGroupCanReadEveryViewOfIt) {
    company.Execute(R"(
        GRANT CONNECT TO analyst IDENTIFIED BY secret;
        GRANT MEMBERSHIP IN GROUP ZVAdvancedReportGroup TO analyst;
        SET OPTION analyst.login_procedure = '')");
    StandIn::Sql::Connection analyst = company.Database().LogIn("analyst", "secret");

    const Texts views = company.Rows(R"(
        SELECT t.table_name
          FROM SYS.SYSTAB AS t
          JOIN SYS.SYSUSER AS u ON u.user_id = t.creator
         WHERE u.user_name = 'ZVAdvancedReportGroup')");
    EXPECT_EQ(views.size(), 148u);
    for (const std::string& view : views) {
        const StandIn::Sql::Result result = analyst.Execute("SELECT * FROM ZVAdvancedReportGroup." + view);
        EXPECT_GE(result.code, 0) << view << ": " << result.message;
    }
    EXPECT_EQ(analyst.Execute("SELECT * FROM ZVAdminGroup.v_PriceRuleScope").code, -121);
}

TEST_F(AdvancedViews, TheGrantLoopQuotesNamesAndStopsAtTheFirstRefusal) {
    company.Execute(R"(
        CREATE VIEW ZVAdvancedReportGroup."v_Own; report" AS SELECT 1 AS one;
        GRANT CONNECT TO analyst IDENTIFIED BY secret;
        GRANT MEMBERSHIP IN GROUP ZVAdvancedReportGroup TO analyst;
        SET OPTION analyst.login_procedure = '')");
    company.Run("cleanup");
    const std::string loop = company.Run("create").statements.at(915).text;
    StandIn::Sql::Connection analyst = company.Database().LogIn("analyst", "secret");
    EXPECT_EQ(analyst.Execute(R"(SELECT one FROM ZVAdvancedReportGroup."v_Own; report")").code, 0);

    TakeMessages(company);
    EXPECT_EQ(analyst.Execute(loop).code, -121);
    EXPECT_THAT(TakeMessages(company),
                ::testing::ElementsAre(::testing::MatchesRegex(
                    R"(EXCEPTION: Exception occurred when executing GRANT SELECT ON ZVAdvancedReportGroup\."v_.+" )"
                    R"(TO ZVAdvancedReportGroup FROM ZVAdminGroup;\(42501\)\.)")));
}

// A name from the file that closes the quoted name must not pass its view to another grantee.
TEST_F(AdvancedViews, AQuoteInAViewsNameCannotRedirectTheGrantLoop) {
    const std::string planted = R"(ZVAdvancedReportGroup."v_Mine"" TO intruder FROM ZVAdminGroup; --")";
    company.Execute("CREATE VIEW ZVAdvancedReportGroup.v_Mine AS SELECT 1 AS one");
    company.Execute("CREATE VIEW " + planted + " AS SELECT 2 AS two");
    company.Execute(R"(
        GRANT CONNECT TO analyst IDENTIFIED BY secret;
        GRANT MEMBERSHIP IN GROUP ZVAdvancedReportGroup TO analyst;
        SET OPTION analyst.login_procedure = '';
        GRANT CONNECT TO intruder IDENTIFIED BY secret;
        SET OPTION intruder.login_procedure = '')");
    company.Run("cleanup");
    const Outcome outcome = company.Run("create");
    EXPECT_EQ(outcome.statements.at(915).code, 0);

    StandIn::Sql::Connection analyst = company.Database().LogIn("analyst", "secret");
    EXPECT_EQ(analyst.Execute("SELECT two FROM " + planted).code, 0);
    StandIn::Sql::Connection intruder = company.Database().LogIn("intruder", "secret");
    EXPECT_EQ(intruder.Execute("SELECT one FROM ZVAdvancedReportGroup.v_Mine").code, -121);
}

// clang-format off
TEST_F(AdvancedViews, PathsAndBalancesReachFiveLevels) {
    // Accounts 1 to 6 become one branch.
    company.Execute(R"(
        UPDATE abmc_account_user SET parent_id = account_id - 1, name = 'A' || account_id WHERE account_id <= 6;
        UPDATE abmc_account_user SET parent_id = NULL WHERE account_id = 18)");

    const std::pair<std::string, std::string> cases[] = {
        {"GetFullPathName(1, 'account')", "A1"},
        {"GetFullPathName(3, 'account')", "A1:A2:A3"},
        {"GetFullPathName(6, 'account')", "A2:A3:A4:A5:A6"},
        {"GetFullPathName(19, 'account')", "Utilities:Electricity"},
        {"GetFullPathName(99, 'account')", "NULL"},
        {"GetFullPathName(4, 'vendor')", "NULL"},
        {"GetTotalBalance(1, 'account')", "9512.00000"}, // 6791 + 2004 + 157 + 0 + 560, without account 6
        {"GetTotalBalance(1, 'customer')", "50.00000"},
        {"GetTotalBalance(99, 'customer')", "NULL"},
        {"GetTotalBalance(4, 'vendor')", "0.00000"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(company.Value("SELECT ZVAdminGroup." + call), expected) << call;
}

TEST_F(AdvancedViews, ListsShowLiveEntriesWithTheNamesTheyReferTo) {
    company.Execute(R"(
        UPDATE abmc_class SET is_hidden_bool = 1 WHERE class_id = 2;
        UPDATE abmc_vendor_user SET is_delete_pending_bool = 1 WHERE vendor_id = 6)");
    Add("abmc_currency", {"currency_id", "name"}, {{"1", "'Euro'"}});
    Add("abmc_exchange_rate_history",
        {"exchange_rate_history_id", "exchange_rate_history_abm_id", "currency_id", "as_of_date", "exchange_rate"},
        {{"1", "'R1'", "1", "'2005-01-01'", "2"}, {"2", "'R2'", "1", "'2005-02-01'", "3"},
         {"3", "'R3'", "1", "'2999-01-01'", "4"}});

    Expect({
        {"v_Account WHERE ListID IN (7, 19)", "FullName, ParentFullName, AccountType, SpecialAccountType, Balance",
         {"Accounts Payable|NULL|Accounts Payable|Accounts Payable|720",
          "Utilities:Electricity|Utilities|Expense|None|90"}},
        {"v_Class", "FullName, IsActive, ParentListID", {"Shop|1|NULL", "Shop:Workshop|0|1"}},
        {"v_Currency", "Name, ExchangeRate, AsOfDate", {"Euro|3|2005-02-01"}},
        {"v_Customer", "ListID, CustomerTypeFullName, TermsFullName, JobStatus, Balance, BillAddressBlockAddr2",
         {"1|Business:Fleet|Net 30|None|50|12 Dock Road", "2|Business:Fleet|Net 30|InProgress|0|12 Dock Road",
          "3|Retail|NULL|None|107|7 Mill Street"}},
        {"v_Vendor", "ListID, VendorTypeFullName, Balance", {"4|Suppliers|120", "5|NULL|600", "7|Tax agency|0"}},
        {"v_Employee", "JobTitle, PrintAs, EmployeeAddressAddr1, Gender, HiredDate, VacationHoursAccrualPeriod",
         {"Mechanic|Sam Ortega|88 Orchard Row|Male|2005-03-07|EveryPaycheck"}},
        {"v_EmployeeEarnings", "ListID, PayrollItemWageFullName, Rate", {"8|Hourly Wage|15"}},
        {"v_PayrollItemNonWage", "NonWageType, LiabilityAccountFullName",
         {"FedTax|Payroll Liabilities", "SUI|Payroll Liabilities"}},
        {"v_SalesRep", "SalesRepEntityListID, SalesRepEntityType", {"80000008-1101859200|Employee"}},
        {"v_Terms", "Type, StdDueDays, DayOfMonthDue", {"Standard Terms|30|NULL", "Date Driven Terms|NULL|7"}},
        {"v_ToDo", "IsDone, ReminderDate", {"In Progress|2005/04/04 00:00"}},
        {"v_PrimaryKey WHERE ViewName IN ('v_Terms', 'v_BillLine', 'v_BillLineSerial', 'v_ShipTo', 'v_PrimaryKey')",
         "*",
         {"v_Terms|ListID", "v_BillLine|TxnID, TxnLineID", "v_BillLineSerial|TxnLineID, SerialNumberID",
          "v_ShipTo|ID"}},
    });
}

TEST_F(AdvancedViews, OnlyACustomersDefaultShipToAddressIsListed) {
    Add("abmc_ship_to", {"ship_to_abm_id", "name_id", "address_line2"}, {{"'S2'", "1", "'2 Pier Head'"}});
    company.Execute("UPDATE abmc_customer_user SET ship_to_abm_id = IF customer_id IN (1, 10) THEN 'S2' ENDIF");

    Expect({{"v_ShipTo", "CustomerListID, BlockAddr2, DefaultShipTo", {"1|2 Pier Head|1"}}}); // 10 is deleted
}

TEST_F(AdvancedViews, PayrollItemKindsAreNamedDifferentlyInTotalsAndInTheList) {
    Add("es_payroll_item", {"payroll_item_id", "payroll_item_abm_id", "type", "special", "overtime_multiplier_qnty"},
        {{"50", "'P50'", "0", "8", "NULL"}, {"51", "'P51'", "1", "0", "1.5"}, {"52", "'P52'", "1", "0", "NULL"},
         {"53", "'P53'", "21", "0", "NULL"}});
    company.Execute("DELETE FROM es_payroll_ytd");
    for (const char* item : {"50", "51", "52", "53"})
        Add("es_payroll_ytd", {"payroll_ytd_id", "payroll_item_id", "db_created_tms"}, {{item, item, "'1970-01-02'"}});

    Expect({
        {"v_YTDAdjustment", "TxnID, PayrollItemType, TimeCreated",
         {"50|SalarySick|86400", "51|HourlyOvertime|86400", "52|HourlyRegular|86400", "53|Overtime|86400"}},
        {"v_PayrollItemWage WHERE ListID >= 50", "ListID", {"50", "51", "52"}},
        {"v_PayrollItemNonWage WHERE ListID >= 50", "ListID, NonWageType", {"53|DirectDeposit"}},
    });
}

TEST_F(AdvancedViews, ItemsAreShownByTypeAndBySide) {
    AddUnits();
    company.Execute(R"(
        UPDATE abmc_item_user SET post_account_id = 22 WHERE item_id = 15;
        UPDATE abmc_item_user SET is_delete_pending_bool = 1 WHERE item_id = 5;
        UPDATE abmc_grouped_items SET unit_id = 3, quantity_qnty = 24 WHERE item_id = 9)");
    Add("abmc_site", {"site_id", "site_abm_id", "list_ident", "name", "parent_id", "sublevel"},
        {{"1", "'S1'", "'1'", "'Store'", "0", "0"}, {"2", "'S2'", "'2'", "'Shelf'", "1", "1"}});
    Add("abmc_item_site", {"item_site_id", "item_site_abm_id", "list_ident", "item_id", "site_id"},
        {{"1", "'I1'", "'1'", "4", "1"}, {"2", "'I2'", "'2'", "2", "2"}});

    Expect({
        {"v_ItemService",
         "FullName, SalesPrice, IncomeAccountFullName, PurchaseDesc, PurchaseCost, ExpenseAccountFullName",
         {"Repair Labor|50|Sales:Repairs|NULL|NULL|NULL",
          "Repair Labor:Wheel Truing|NULL|NULL|Truing, per pair|30|Shop Supplies"}},
        {"v_ItemInventory WHERE ListID = 2",
         "PrefVendorFullName, SalesTaxCodeFullName, QuantityOnHand, ValueOnHandAmount",
         {"Northgate Cycle Supply|Tax|3|120"}},
        {"v_ItemDiscount", "DiscountRate, DiscountRatePercent", {"NULL|10"}},
        {"v_ItemFixedAsset", "AcquiredAs, PurchaseCost, AssetAccountFullName", {"New|1500|Equipment"}},
        {"v_ItemGroupComponent", "ItemFullName, ItemType, Quantity", {"Repair Labor|ServiceItem|2"}},
        {"v_ItemSalesTaxGroupComponent", "ItemSalesTaxFullName, Position", {"State Tax|0", "City Tax|1"}},
        {"v_ItemSites",
         "ItemInventoryAssemblyFullName, ItemInventoryFullName, InventorySiteListID, InventorySiteLocationFullName",
         {"City Bike|NULL|1|NULL", "NULL|Wheel|1|Store:Shelf"}},
        {"v_InventorySite", "FullName, ParentSiteListID, ParentSiteFullName",
         {"Store|NULL|NULL", "Store:Shelf|1|Store"}},
        {"v_UnitOFMeasureUnit", "Name, IsBaseUnit, IsSalesDefaultUnit", {"each|1|0", "dozen|0|0", "nothing|0|0"}},
    });
}

TEST_F(AdvancedViews, NotesAndContactsBelongToNamesAndLeads) {
    Add("lm_status", {"status_id", "status"}, {{"1", "'Hot'"}});
    Add("lm_lead", {"lead_id", "lead_name", "status_id", "main_phone", "is_converted_bool", "customer_id"},
        {{"20", "'Pier Tours'", "1", "'555-0120'", "0", "NULL"}, {"21", "'Dana'", "1", "'555-0121'", "1", "3"}});
    Add("abmc_contacts",
        {"contacts_abm_id", "name_id", "alternate_id", "entity_id", "contact_type", "is_primary", "first_name",
         "middle_initial", "last_name", "title"},
        {{"'C20'", "-1", "21", "0", "0", "1", "'D'", "NULL", "NULL", "'Rider'"},
         {"'C21'", "-1", "4", "1", "0", "NULL", "'Pat'", "''", "'Lowe'", "NULL"}});
    Add("lm_channel_category", {"channel_category_id", "channel_category_name"}, {{"1", "'Mobile'"}});
    Add("lm_field_info", {"field_info_id", "channel_category_id", "contact_id", "field_value"},
        {{"1", "1", "'C21'", "'555-0199'"}});
    Add("lm_notes", {"notes_id", "alternate_id", "notes_value"}, {{"7", "20", "'Call back'"},
        {"8", "21", "'Converted'"}});
    Add("abmc_notepad", {"key_fld", "rec_num", "entity_type_id", "data_fld"},
        {{"5", "9", "2", "'Later'"}, {"4", "9", "2", "'First'"}, {"3", "9", "3", "'On item 9'"}});

    Expect({
        {"v_Note", "NoteID, NameFullName, Note",
         {"4-9-2|Robin Hale|First", "5-9-2|Robin Hale|Later", "1-7-5|Pier Tours|Call back"}},
        {"v_OtherName", "Notes", {"First"}},
        {"v_Lead", "IsActive, Status, ConvertedToCustomerFullName", {"Yes|Hot|NULL", "No|Converted|Dana O'Brook"}},
        {"v_Contact WHERE ListID IN ('CONTACT-00000003', 'CONTACT-00000008', 'C20', 'C21')",
         "NameType, NameListID, FirstName, JobTitle, Address, IsPrimary",
         {"Customer|3|Dana|Rider|Dana O'Brook|NULL", "Employee|8|Sam|NULL|Sam Ortega,88 Orchard Row|NULL",
          "Converted Lead|21|D|Rider|NULL|Primary", "Vendor|4|Pat|NULL|NULL|NULL"}},
        {"v_ContactInfo", "*",
         {"Vendor Contact|C21|NULL|Pat Lowe|Mobile|555-0199", "Lead|NULL|20|Pier Tours|Main Phone|555-0120"}},
    });
}

TEST_F(AdvancedViews, CustomFieldsAreFoundOnListsAndTransactions) {
    const std::string ours = "'{086E176F-79E4-4900-A1E3-9FEC8812518A}'";
    Add("abmc_custom_field_type",
        {"custom_field_position", "custom_field_name", "is_for_customer_bool", "is_for_item_bool", "owner_guid"},
        {{"0", "'Area'", "1", "0", ours}, {"31", "'Colour'", "0", "1", ours}});
    Add("abmc_custom_field", {"abm_id", "position", "field"},
        {{"'ITEM-00000000004'", "1", "'Red'"}, {"'LINE-00000000091'", "1", "'Blue'"},
         {"'TXN-000000000009'", "0", "'Docks'"}});

    const std::string field = ", Position, CustomFieldName, CustomFieldValue";
    Expect({
        {"v_CustomFieldsForItems", "EntityName" + field, {"City Bike|31|Colour|Red"}},
        {"v_CustomFieldsForNames", "EntityType, EntityListID" + field, {"Customer|1|0|Area|Harbor district"}},
        {"v_CustomFieldsForTxnLineItems", "TxnLineID" + field, {"91|31|Colour|Blue"}},
        {"v_CustomFieldsForTxnNames", "TxnLineID" + field, {"90|0|Area|Docks"}},
    });
}

TEST_F(AdvancedViews, PriceRuleConditionsListAllTheirValues) {
    Add("abmc_price_rule", {"price_rule_id", "name", "price_rule_type"}, {{"1", "'Spring'", "3"}});
    Add("abmc_price_rule_scope",
        {"price_rule_id", "price_rule_scope_id", "entity_type_id", "column_id", "operator_id", "value"},
        {{"1", "1", "2", "2", "1", "'3'"}, {"1", "2", "1", "2", "4", "NULL"}, {"1", "3", "98", "0", "4", "NULL"},
         {"1", "4", "4", "1", "4", "NULL"}, {"1", "5", "1", "1", "6", "NULL"}, {"1", "6", "7", "1", "4", "NULL"},
         {"1", "7", "6", "6", "1", "'SPRING'"}});
    Add("abmc_price_rule_scope_detail", {"price_rule_scope_id", "entity_id", "value"},
        {{"2", "0", "NULL"}, {"2", "1", "NULL"}, {"3", "NULL", "'West'"}, {"3", "NULL", "'East'"}, {"4", "1", "NULL"},
         {"5", "15", "NULL"}});
    Add("abmc_price_rule_note", {"price_rule_note_id", "note"},
        {{"1", "'^1^-^Spring^-^Ten off^-^-10%^^2^-^Club^-^Members^^'"}, {"2", "'^'"}});

    Expect({
        {"v_PriceRuleCondition", "PriceRuleConditionListID, Entity, \"Column\", Operator, \"Value\"",
         {"1|Customer|Type|EQ|Retail", "2|Item|Type|EQ|Inventory Part, Service",
          "3|Customer - Custom Field|Name|EQ|East, West", "4|Sales Rep|Name|EQ|Employee: Sam Ortega(SO)",
          "5|Item|Name|IN LIST|NULL", "6|Class|Name|EQ|-NONE-", "7|Coupon Code|Coupon Code|EQ|SPRING"}},
        {"v_PriceRuleConditionDetail", "*", {"5|Item|Item Name|15|Repair Labor:Wheel Truing"}},
        {"v_PriceRuleNote WHERE PriceRuleName IS NOT NULL", "*", {"1|Spring|Ten off|-10%", "1|Club|Members|NULL"}},
    });
}

TEST_F(AdvancedViews, ACustomFieldConditionNamesTheFieldByItsRank) {
    const std::string ours = "'{086E176F-79E4-4900-A1E3-9FEC8812518A}'";
    Add("abmc_custom_field_type",
        {"custom_field_position", "custom_field_name", "is_for_customer_bool", "is_for_item_bool", "owner_guid"},
        {{"7", "'Zone'", "1", "0", ours}, {"2", "'Area'", "1", "0", ours}});
    Add("abmc_price_rule", {"price_rule_id", "name", "price_rule_type"}, {{"1", "'Spring'", "3"}});
    Add("abmc_price_rule_scope",
        {"price_rule_id", "price_rule_scope_id", "entity_type_id", "column_id", "operator_id", "value"},
        {{"1", "1", "98", "0", "1", "'North'"}, {"1", "2", "98", "1", "1", "'South'"},
         {"1", "3", "98", "2", "1", "'East'"}});

    EXPECT_THAT(company.Rows("SELECT PriceRuleConditionID, \"column\" FROM ZVAdminGroup.v_PriceRuleScope"),
                ::testing::UnorderedElementsAre("1|Area", "2|Zone", "3|NULL"));
    Expect({
        {"v_PriceRuleCondition", "PriceRuleConditionListID, \"Column\", Operator, \"Value\"",
         {"1|Area|EQ|North", "2|Zone|EQ|South", "3|Name|EQ|East"}},
    });
}

TEST_F(AdvancedViews, ItemPricesAreShownByTheTypeOfTheirRule) {
    Add("abmc_price_rule", {"price_rule_id", "name", "price_rule_type"},
        {{"1", "'Spring'", "3"}, {"2", "'Bulk'", "4"}});
    Add("abmc_price_rule_item", {"price_rule_id", "item_id", "computed_price_amt"},
        {{"1", "4", "380"}, {"2", "2", "70"}, {"2", "3", "200"}});

    Expect({
        {"v_PriceRuleOverrides", "*", {"1|Spring|4|City Bike|380"}},
        {"v_PriceRuleQtyDiscountItem", "ItemFullName, ComputedPrice", {"Wheel|70", "Frame|200"}},
        {"v_PriceRuleQtyDiscount", "Name, CurrencyFullName", {"Bulk|No Currency Set", "Bulk|No Currency Set"}},
        {"v_PriceLevel", "PriceLevelType, PriceLevelFixedPercentage", {"Fixed Percentage|-10"}},
    });
}
// clang-format on

} // namespace
} // namespace Testing
