// What the steps of releases 20.0 to 23.0 do to rows, on a first attempt and on a second.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kUniqueViolated = -196;

TEST(DirectDeposit, MovesFromTheSideTablesToVendorsAndChecks) {
    Company company = Company::Before("50.10");
    Insert(company, "abmc_vendor_bank_account", {{"vendor_bank_account_id", "9"}, {"vendor_id", "5"}});
    Insert(company, "abmc_vendor_direct_deposit_info",
           {{"vendor_id", "5"}, {"vendor_guid", "'v5'"}, {"is_vendor_dd_enabled_bool", "1"}});
    Insert(company, "abmc_vendor_direct_deposit_info",
           {{"vendor_id", "6"}, {"vendor_guid", "'v6'"}, {"is_email_required_bool", "1"}});
    for (const std::string check : {"5", "13"})
        Insert(company, "abmc_check_direct_deposit_info",
               {{"transaction_id", check},
                {"is_dd_payment_method", "1"},
                {"direct_deposit_status", "2"},
                {"direct_deposit_guid", "'c" + check + "'"},
                {"vendor_bank_account_id", "9"}});
    const auto expectMoved = [&] {
        const std::string columns =
            "SELECT is_dd_payment_method, direct_deposit_status, direct_deposit_guid, vendor_bank_account_id ";
        EXPECT_THAT(
            company.Rows(columns + "FROM abmc_check_header WHERE transaction_id IN (5, 27) ORDER BY transaction_id"),
            ElementsAre("1|2|c5|9", "0|NULL|NULL|NULL"));
        EXPECT_EQ(company.Value(columns + "FROM abmc_bill_check_header"), "1|2|c13|9");
        EXPECT_THAT(company.Rows("SELECT vendor_guid, is_vendor_dd_enabled_bool, is_email_required_bool "
                                 "FROM abmc_vendor_user ORDER BY vendor_id"),
                    ElementsAre("NULL|0|0", "v5|1|0", "v6|0|1", "NULL|0|0"));
        EXPECT_THAT(company.Rows("SELECT 1 FROM SYS.SYSTAB WHERE table_name LIKE '%direct_deposit_info'"), IsEmpty());
    };

    EXPECT_THAT(company.Run("50.10").Codes(), Each(0));
    expectMoved();

    // A second attempt from an older version makes the side tables anew, empty.
    company.Run("46.1");
    company.Run("50.10");
    expectMoved();
}

TEST(CustomerGroups, NamesDifferInMoreThanCaseAndBlanksAndMembersGoWithTheirGroup) {
    Company company = Company::At("50.9");
    Insert(company, "abmc_customer_group", {{"group_name", "'Fleet owners'"}});
    Insert(company, "abmc_customer_group_member", {{"group_id", "1"}, {"customer_id", "3"}});

    EXPECT_EQ(company.Code("INSERT INTO abmc_customer_group (group_name, db_created_tms, db_modified_tms) "
                           "VALUES (' FLEET OWNERS ', NOW(), NOW())"),
              kUniqueViolated);
    company.Execute("DELETE FROM abmc_customer_group");
    EXPECT_THAT(company.Rows("SELECT 1 FROM abmc_customer_group_member"), IsEmpty());
}

TEST(Sites, ExistingRowsGetTheirListIdentifiers) {
    Company company = Company::Before("54.5");
    Insert(company, "abmc_site", {{"site_id", "5"}, {"timestamp_tms", "77"}});
    Insert(company, "abmc_site", {{"site_id", "171"}});
    Insert(company, "abmc_item_site",
           {{"item_site_id", "268435482"}, {"site_id", "5"}, {"timestamp_tms", "1101859200"}});
    // As after an attempt that stopped within the second statement.
    company.Execute("ALTER TABLE abmc_item_site ADD list_ident VARCHAR(65) NULL");

    EXPECT_THAT(company.Run("54.5").Codes(), Each(0));

    EXPECT_THAT(company.Rows("SELECT list_ident FROM abmc_site ORDER BY site_id"),
                ElementsAre("80000005-77", "800000AB-0"));
    EXPECT_EQ(company.Value("SELECT list_ident FROM abmc_item_site"), "9000001A-1101859200");
    EXPECT_EQ(company.Code("UPDATE abmc_site SET list_ident = 'same'"), kUniqueViolated);
    EXPECT_EQ(company.Code("UPDATE abmc_item_site SET list_ident = NULL"), -195);
}

TEST(Sites, TheirListIdentifiersAreThoseOfTheCurrentGenerator) {
    Company company = Company::Before("54.5");
    for (const std::string id : {"1", "5", "171", "268435482", "2147483647"}) {
        const std::string created = id == "171" ? "NULL" : "1101859200";
        Insert(company, "abmc_site", {{"site_id", id}, {"timestamp_tms", created}});
        Insert(company, "abmc_item_site", {{"item_site_id", id}, {"site_id", id}, {"timestamp_tms", created}});
    }

    EXPECT_TRUE(company.Upgrade().status.Succeeded());

    for (const auto& [list, type] : {std::pair<std::string, std::string>("site", "35"), {"item_site", "36"}}) {
        const std::string from = " FROM abmc_" + list + " ORDER BY " + list + "_id";
        const Texts stored = company.Rows("SELECT list_ident" + from);
        EXPECT_EQ(stored.size(), 5u) << list;
        EXPECT_EQ(stored, company.Rows("SELECT GenerateListId(" + list + "_id, COALESCE(timestamp_tms, 0), " + type +
                                       ")" + from));
    }
}

TEST(PreferenceValues, AreNumberedOnceAndKeyedByTheirNumber) {
    Company company = Company::Before("55.2");
    Insert(company, "cf_pref_attribute", {{"preference_id", "1"}});
    const auto add = [&](const std::string& user) {
        Insert(company, "cf_pref_attribute_value", {{"preference_id", "1"}, {"user_name", "'" + user + "'"}});
    };
    add("Admin");
    add("Bookkeeper");

    EXPECT_THAT(company.Run("55.2").Codes(), Each(0));
    company.Run("55.2");

    add("Clerk");
    EXPECT_THAT(company.Rows("SELECT pref_attribute_value_id, user_name FROM cf_pref_attribute_value ORDER BY 1"),
                ElementsAre("1|Admin", "2|Bookkeeper", "3|Clerk"));
    EXPECT_EQ(company.Code("UPDATE cf_pref_attribute_value SET pref_attribute_value_id = 1"), -193);
}

TEST(PinResetColumns, GoUnderTheirFirstNamesOnly) {
    Company company = Company::Before("59.4");
    company.Execute("ALTER TABLE abmc_key_permissions ADD reset_pin_key_tms TIMESTAMP");

    EXPECT_THAT(company.Run("59.4").Codes(), ElementsAre(0));

    EXPECT_THAT(company.Rows("SELECT cname FROM SYS.SYSCOLUMNS WHERE tname = 'abmc_key_permissions' "
                             "AND cname LIKE '%reset%' ORDER BY cname"),
                ElementsAre("pin_reset_key", "pin_reset_key_tms"));
}

TEST(SyncOption, IsCreatedButNeverOverwritten) {
    const std::string setting = "SELECT setting FROM SYS.SYSOPTIONS WHERE \"option\" = 'allow_sync_table_alter'";
    Company company = Company::At("59.6");
    EXPECT_EQ(company.Value(setting), "yyy");

    company.Execute("SET OPTION PUBLIC.allow_sync_table_alter = 'no'");
    company.Run("59.6");
    EXPECT_EQ(company.Value(setting), "no");
}

const std::string kCountrySettings =
    "SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name IN ('locale', 'system_trace_number') ORDER BY sysinfo_name";

TEST(SingleSchema, AUsFileGainsEverything) {
    Company company = Company::Before("63.0");

    EXPECT_EQ(company.Run("63.0").Codes(), std::vector<int>(353, 0));

    EXPECT_THAT(company.Rows(kCountrySettings), ElementsAre("0", "1"));
    EXPECT_EQ(company.Value("SELECT DISTINCT is_tax_app_method_accrual_bool, is_T4A_vendor_bool, sort_code "
                            "FROM abmc_vendor_user"),
              "1|0|NULL");
}

// A Canadian file of release 22.0 holds the country's columns and tables before the single schema.
Company CanadianFile() {
    Company company = Company::At("63.0");
    company.Execute(R"(
        UPDATE cf_sysinfo SET sysinfo_value = '3' WHERE sysinfo_name = 'locale';
        UPDATE cf_sysinfo SET sysinfo_value = '812' WHERE sysinfo_name = 'system_trace_number';
        UPDATE es_employee SET social_insurance_number = '000 000 008';
        UPDATE es_paycheck_header SET gross_pay = 600;
        UPDATE abmc_vendor_user SET is_T5018_vendor_bool = 1, business_number = '123456789RT0001';
        INSERT INTO abmc_vendor_eoy_form (vendor_id, tax_year, t4a_other_income_amt) VALUES (5, 2004, 12.5);)");
    return company;
}

TEST(SingleSchema, AnotherCountrysFileKeepsItsValues) {
    Company company = CanadianFile();

    const std::vector<int> codes = company.Run("63.0").Codes();

    EXPECT_EQ(std::ranges::count(codes, -110), 84 + 213 + 12 + 5) << "columns, tables and keys";
    EXPECT_THAT(company.Rows(kCountrySettings), ElementsAre("3", "812"));
    EXPECT_EQ(company.Value("SELECT social_insurance_number FROM es_employee"), "000 000 008");
    EXPECT_EQ(company.Value("SELECT vendor_id, t4a_other_income_amt FROM abmc_vendor_eoy_form"), "5|12.50000");
}

TEST(SingleSchema, AnotherCountrysFileIsUpgradedToTheEndWithItsValues) {
    Company company = CanadianFile();
    company.Stamp(MakeSchemaVersion(61, 0));

    const Outcome outcome = company.Upgrade();

    EXPECT_TRUE(outcome.status.Succeeded());
    Texts errors = outcome.Errors();
    EXPECT_EQ(std::erase_if(errors, [](const std::string& error) { return error.starts_with("63.0 answered -110 "); }),
              84u + 213u + 12u + 5u)
        << "columns, tables and keys that the file has";
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("63.0 answered -111 "))) << "the unique tax year";
    EXPECT_THAT(company.Rows(kCountrySettings), ElementsAre("3", "812"));
    EXPECT_EQ(company.Value("SELECT DISTINCT social_insurance_number FROM es_employee"), "000 000 008");
    EXPECT_EQ(company.Value("SELECT DISTINCT gross_pay FROM es_paycheck_header"), "600.00000");
    EXPECT_EQ(company.Value("SELECT DISTINCT is_T5018_vendor_bool, business_number FROM abmc_vendor_user"),
              "1|123456789RT0001");
    EXPECT_EQ(company.Value("SELECT vendor_id, tax_year, t4a_other_income_amt, company_id FROM abmc_vendor_eoy_form"),
              "5|2004|12.50000|0");
}

TEST(TypeChanges, KeepStoredValuesAndAdmitNewOnes) {
    struct Case {
        std::string step, table, column, stored, converted, admitted;
        std::string header = {}; // that an inserted line needs, keyed by transaction and revision
    };
    const Case cases[] = {
        {"63.0", "abmc_audit_lineitem", "currency_code", "'Canadian Dollar'", "Canadian Dollar", std::string(101, 'c'),
         "abmc_audit_header"},
        {"63.0", "abmc_custom_style", "name", "'Shop invoice'", "Shop invoice", std::string(42, 'n')},
        {"66.0", "es_paycheck_header", "gross_pay", "600", "600.00000", "600.25000"},
        {"66.0", "es_liability_adjust_header", "ni_UAP_Amount", "7", "7.00000", "7.50000"},
        {"67.2", "abmc_todo", "remind_date", "'2005-04-04'", "2005-04-04 00:00:00.000", "2005-04-04 09:30:00.000"},
        {"67.4", "abmc_attached_doc", "oxw_update_id", "42", "42", "update-00000042"},
        {"68.0", "abmc_sn", "sn_qnty", "3", "3.00000", "2.50000"},
        {"72.6", "abmc_attached_doc", "X_attached_to", "'Invoice'", "Invoice", std::string(300, 'x')},
        {"75.9", "abmc_account_user", "bank_number", "'0001234567'", "0001234567", std::string(257, '1')},
        {"75.9", "es_employee", "social_security_num", "'000-00-0008'", "000-00-0008", std::string(257, '1')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Company company = Company::Before(c.step);
        if (company.Rows("SELECT 1 FROM " + c.table).empty()) {
            const ColumnValues key = {{"transaction_id", "1"}, {"revision_num", "1"}};
            if (!c.header.empty())
                Insert(company, c.header, key);
            Insert(company, c.table, c.header.empty() ? ColumnValues{} : key);
        }
        const std::string set = "UPDATE " + c.table + " SET " + c.column + " = ";
        const std::string get = "SELECT DISTINCT " + c.column + " FROM " + c.table;
        company.Execute(set + c.stored);

        company.Run(c.step);

        EXPECT_EQ(company.Value(get), c.converted);
        company.Execute(set + "'" + c.admitted + "'");
        EXPECT_EQ(company.Value(get), c.admitted);
    }
}

TEST(Bins, JoinTheUniqueKeyOfSerialNumbersEvenIfTheOldIndexIsGone) {
    Company company = Company::Before("75.5");
    Insert(company, "abmc_site", {{"site_id", "1"}, {"list_ident", "'site'"}});
    Insert(company, "abmc_site", {{"site_id", "2"}, {"list_ident", "'bin'"}, {"parent_id", "1"}, {"sublevel", "1"}});
    Company interrupted = company.Copy();
    interrupted.Execute("DROP INDEX ZVAdminGroup.abmc_sn.ix_item_site_uq");

    for (Company* file : {&company, &interrupted}) {
        EXPECT_THAT(file->Run("75.5").Codes(), Each(0));
        const std::string insert = "INSERT INTO abmc_sn (sn, modtimestamp_tms, site_id, rsb_id) VALUES ('A1', 0, 1, ";
        EXPECT_EQ(file->Code(insert + "1)"), 0);
        EXPECT_EQ(file->Code(insert + "2)"), 0);
        EXPECT_EQ(file->Code(insert + "2)"), kUniqueViolated);
    }
}

TEST(Terms, OfZeroBecomeNullAndAFileWithoutAnyStillGetsItsClasses) {
    Company company = Company::Before("75.8");
    Company without = company.Copy();
    without.Execute("UPDATE abmc_vendor_user SET terms_id = 1; UPDATE abmc_customer_user SET terms_id = 1;");

    EXPECT_THAT(company.Run("75.8").Codes(), Each(0));
    EXPECT_THAT(without.Run("75.8").Codes(), Each(0));

    EXPECT_THAT(company.Rows("SELECT terms_id FROM abmc_vendor_user ORDER BY vendor_id"),
                ElementsAre("1", "2", "1", "NULL"));
    EXPECT_THAT(company.Rows("SELECT terms_id FROM abmc_customer_user ORDER BY customer_id"),
                ElementsAre("1", "1", "NULL", "NULL"));
}

TEST(YearToDateAmounts, KeepTheirRowsWhenTheEmployeeBecomesOptional) {
    Company company = Company::At("75.16");
    Insert(company, "es_payroll_ytd", {{"employee_id", "8"}, {"payroll_item_id", "1"}, {"amount_amt", "600"}});
    EXPECT_EQ(company.Code("UPDATE es_payroll_ytd SET employee_id = NULL; COMMIT;"), -194);
    company.Execute("UPDATE es_payroll_ytd SET employee_id = 8");

    company.Run("75.17");

    company.Execute("UPDATE es_payroll_ytd SET employee_id = NULL; COMMIT;");
    EXPECT_EQ(company.Value("SELECT amount_amt FROM es_payroll_ytd"), "600.00000");
}

TEST(YearToDateAmounts, OfTheFirstFormKeepTheirRowsUnderTheNewNameAndAnEmptyTableIsMadeAgain) {
    Company company = Company::At("75.13");
    Company empty = company.Copy();
    Insert(company, "es_payroll_ytd",
           {{"payroll_ytd_id", "7"}, {"employee_id", "8"}, {"payroll_item_id", "1"}, {"tax_amount_amt", "600"}});

    std::vector<int> expected(27, 0);
    EXPECT_THAT(empty.Run("75.16").Codes(), ElementsAreArray(expected));
    expected[1] = expected[2] = expected[3] = -110;
    EXPECT_THAT(company.Run("75.16").Codes(), ElementsAreArray(expected)) << "the table and its keys are there";
    const std::vector<int> again = company.Run("75.16").Codes();
    EXPECT_THAT(std::vector<int>(again.begin(), again.begin() + 7), ElementsAreArray(expected.data(), 7))
        << "and stay on a second run";

    for (Company* file : {&company, &empty}) {
        EXPECT_EQ(file->Value("SELECT COUNT(*) FROM SYS.SYSCOLUMNS WHERE tname = 'es_payroll_ytd'"), "18");
        EXPECT_EQ(
            file->Value("SELECT COUNT(*) FROM SYS.SYSCOLUMNS WHERE tname = 'es_payroll_ytd' AND cname = 'amount_amt'"),
            "1");
    }
    EXPECT_EQ(company.Value("SELECT payroll_ytd_id, employee_id, amount_amt FROM es_payroll_ytd"), "7|8|600.00000");
    EXPECT_EQ(company.Code("UPDATE es_payroll_ytd SET employee_id = NULL; COMMIT;"), -194) << "its key stays NOT NULL";
}

TEST(Keys, AreTestedAtTheStatementOrAtCommitAsTheirStepsSay) {
    constexpr int kParentMissing = -194;
    struct Case {
        const char* step;
        std::string write;
        bool atCommit;
    };
    const Case cases[] = {
        {"63.7", "INSERT INTO abmc_bill_line_sn (target_id) VALUES (999999)", false},
        {"63.7", "INSERT INTO abmc_bill_line_sn (target_id, sn_id) VALUES (41, 999999)", true},
        {"63.4", "INSERT INTO abmc_fifo_lot (item_id, sequence_number, quantity, unit_cost) VALUES (999999, 1, 1, 1)",
         true},
        {"65.14",
         "INSERT INTO lm_field_info (field_info_id, field_value, channel_category_id, lead_id) "
         "VALUES (1, 'x', 1, 999999)",
         true},
        {"75.15",
         "INSERT INTO abmc_vendor_tax (tax_year, vendor_id, category_id, amount, db_modified_tms, "
         "db_created_tms) VALUES (2013, 999999, 1, 5, NOW(), NOW())",
         false},
    };
    Company upgraded = Company::At("78.16");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        Company company = upgraded.Copy();
        EXPECT_EQ(company.Code(c.write), c.atCommit ? 0 : kParentMissing) << c.step;
        if (c.atCommit) {
            EXPECT_TRUE(company.Connection().Commit().Failed()) << c.step;
        }
    }
}

Texts Schema(Company& company) {
    Texts schema;
    for (const char* query : {"SELECT tname, colno, cname, coltype, length, nulls, default_value FROM SYS.SYSCOLUMNS",
                              "SELECT foreign_tname, role, primary_tname, columns FROM SYS.SYSFOREIGNKEYS",
                              "SELECT tname, iname, indextype, colnames FROM SYS.SYSINDEXES",
                              "SELECT group_name, member_name FROM SYS.SYSGROUPS"})
        std::ranges::copy(company.Rows(query), std::back_inserter(schema));
    std::ranges::sort(schema);
    return schema;
}

TEST(Releases20To23, RunAgainOverTheirOwnWorkAndLeaveItAsItIs) {
    Company company = Company::At("78.16");
    const Texts before = Schema(company);

    for (const Step& step : AllSteps()) {
        if (!step.IsFixed() && step.entry.version > StandIn::ParseVersion("43.0") &&
            step.entry.version <= StandIn::ParseVersion("78.16"))
            company.Run(step.id);
    }

    Texts changes;
    std::ranges::set_symmetric_difference(before, Schema(company), std::back_inserter(changes));
    EXPECT_THAT(changes, IsEmpty());
}

} // namespace
} // namespace Testing
