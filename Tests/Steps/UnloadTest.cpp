// The catalogue of advanced-reporting views, and the files for comparing a view with the data interface.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The document that the call writes to `file`.
std::string Unloaded(Company& company, const std::string& call, const std::string& file) {
    company.Database().Effects().clear();
    company.Execute("CALL " + call);
    const StandIn::Sql::Effect& effect = company.Database().Effects().at(0);
    EXPECT_EQ(effect.operands.at(0), R"(C:\ZVAR\_XSLT_Transform\v1\)" + file);
    EXPECT_EQ(effect.options, "ESCAPES OFF QUOTES OFF");
    return effect.rows.at(0).at(0).ToText();
}

TEST(ViewCatalogue, GivesEachViewItsEntityType) {
    Company company = Company::Upgraded();
    // The type in v_all_transformed_views, then that in v_all_views.
    const std::map<std::string, std::string> types = {
        {"Invoice", "0|0"},       {"InvoiceLine", "1|1"},        {"Customer", "2|2"},
        {"Transfer", "4|4"},      {"ReceivePaymentLine", "3|3"}, {"DepositLine", "5|5"},
        {"BuildAssembly", "6|6"}, {"BuildAssemblyLine", "7|7"},  {"Contact", "-1|2"},
        {"Note", "-1|10"},        {"BillLineSerial", "-1|13"},   {"CreditCardCreditLineSerial", "-1|0"},
        {"PrimaryKey", "-1|-1"}};
    for (const auto& [name, expected] : types) {
        EXPECT_EQ(company.Value("SELECT t.entityType, a.entityType FROM v_all_transformed_views t JOIN v_all_views a "
                                "ON a.tableId = t.tableId WHERE t.entityName = '" +
                                name + "'"),
                  expected)
            << name;
    }
}

TEST(Unload, WritesAViewsRowsUnderTheCataloguesSpelling) {
    Company company = Company::Upgraded();
    company.Execute(R"(CREATE VIEW ZVAdvancedReportGroup."v_Dan's" AS
                       SELECT account_id AS Id, type AS "Order" FROM abmc_account_user WHERE account_id <= 3)");
    EXPECT_EQ(Unloaded(company, "UnloadCARView('DAN''S', ' order  desc,ID ')", R"(out\Dan'sSQL.txt)"),
              "<?xml version=\"1.0\" ?><QueryRs><row><Id>3</Id><Order>1</Order></row>"
              "<row><Id>1</Id><Order>0</Order></row><row><Id>2</Id><Order>0</Order></row></QueryRs>");
    EXPECT_THAT(Unloaded(company, "UnloadZVARView('account')", R"(out\zvar\AccountSQL.txt)"),
                AllOf(HasSubstr("<Name>Checking</Name>"), EndsWith("</row></QueryRs>")));
    EXPECT_EQ(company.Value("SELECT CONNECTION_PROPERTY('timestamp_format')"), "YYYYMMDDHHNNSS.SSS");
}

TEST(Unload, RefusesAnUnknownViewOrSortOrderBeforeDoingAnything) {
    Company company = Company::Upgraded();
    const std::string format = company.Value("SELECT CONNECTION_PROPERTY('timestamp_format')");
    company.Database().Effects().clear();
    for (const std::string call :
         {"UnloadCARView('Nothing', 'Name')", "UnloadZVARView('Account; DROP TABLE locks')", "UnloadZVARView(NULL)",
          "UnloadSDKRequest('../Invoice', 0)", "UnloadXSLTBatch('Inv%', 0)", "UnloadPreTransformXSLT('all_views', 0)"})
        EXPECT_EQ(company.Code("CALL " + call), -99010) << call;
    for (const std::string order :
         {"''", "NULL", "'Name,'", "'1'", "'TxnID'", "'ASC'", "'Name DESC ASC'", "'Name; --'"})
        EXPECT_EQ(company.Code("CALL UnloadCARView('Account', " + order + ")"), -99011) << order;
    EXPECT_THAT(company.Database().Effects(), IsEmpty());
    EXPECT_EQ(company.Value("SELECT CONNECTION_PROPERTY('timestamp_format')"), format);
}

TEST(Unload, WritesTheRequestForAnEntity) {
    Company company = Company::Upgraded();
    EXPECT_EQ(Unloaded(company, "UnloadSDKRequest('invoiceline', 1)", R"(request\InvoiceLineSDK.xml)"),
              "<?xml version=\"1.0\" ?>\r\n"
              "<?zvxml version=\"12.0\" ?>\r\n"
              "<ZVXML>\r\n"
              "\t<ZVXMLMsgsRq onError=\"continueOnError\">\r\n"
              "\t\t<InvoiceQueryRq requestID=\"Invoice_01\">\r\n"
              "\t\t\t<IncludeLineItems>true</IncludeLineItems>\r\n"
              "\t\t</InvoiceQueryRq>\r\n"
              "\t</ZVXMLMsgsRq>\r\n"
              "</ZVXML>");
    EXPECT_THAT(Unloaded(company, "UnloadSDKRequest('Charge', 0)", R"(request\ChargeSDK.xml)"),
                HasSubstr("\"Charge_01\">\r\n\t\t</ChargeQueryRq>"));
}

TEST(Unload, WritesTheComparisonBatch) {
    Company company = Company::Upgraded();
    EXPECT_THAT(Unloaded(company, "UnloadXSLTBatch('Customer', 2)", R"(request\Customer.bat)"),
                AllOf(StartsWith("@echo on\r\nrem Clear the temp folder:\r\ndel ..\\temp\\x*.*, ..\\temp\\y*.* \r\n"),
                      HasSubstr("TransformSQL.xsl -o:..\\normalized\\sql\\Customer.txt\r\nrem\r\n"
                                "rem Replace the <CustomerRet> element with <row>\r\n"),
                      HasSubstr("rem Sort the output by ListID\r\n"), HasSubstr("\\TransformSortListSDK.xsl "),
                      EndsWith("rem Add comparison of the CustomerSDK.txt and CustomerSQL.txt")));
    EXPECT_THAT(Unloaded(company, "UnloadXSLTBatch('InvoiceLine', 1)", R"(request\InvoiceLine.bat)"),
                AllOf(HasSubstr("PostTransformLineSQL.xsl -o:..\\normalized\\sql\\InvoiceLine.txt\r\n"),
                      HasSubstr("rem Remove InvoiceRet column and move the InvoiceLineRet to"),
                      HasSubstr("rem Sort the output by TxnID, TxnLineID\r\n")));
}

TEST(Unload, WritesTheStylesheetForAnEntity) {
    Company company = Company::Upgraded();
    const auto stylesheet = [&](const std::string& view, int type) {
        std::string text = Unloaded(company, "UnloadPreTransformXSLT('" + view + "', " + std::to_string(type) + ")",
                                    R"(xslt\PreTransform)" + view + "SDK.xsl");
        EXPECT_THAT(text, EndsWith("</xsl:template>\r\n \r\n</xsl:stylesheet>"));
        return text;
    };
    EXPECT_THAT(stylesheet("JournalEntryLine", 1),
                AllOf(HasSubstr("<xsl:template match=\"JournalCreditLine\">\r\n"
                                "  <row>\r\n"
                                "    <TxnID><xsl:value-of select=\"../TxnID\"/></TxnID>\r\n"
                                "    <TxnLineType>Credit</TxnLineType>\r\n"
                                "    <xsl:copy-of select=\"node()\"/>\r\n"
                                "  </row>\r\n"
                                "</xsl:template>\r\n"),
                      HasSubstr("match=\"JournalEntryLineGroupRet/JournalEntryLineRet\"")));
    EXPECT_THAT(stylesheet("BillLine", 1),
                AllOf(HasSubstr("match=\"ItemLineRet | ExpenseLineRet | Component"),
                      HasSubstr("node()[not(self::ItemLineRet)]"), HasSubstr("<xsl:for-each select=\"BillRet\">")));
    EXPECT_THAT(stylesheet("DepositLine", 5),
                AllOf(HasSubstr("<DepositTxnLineID>"), HasSubstr("<xsl:apply-templates select=\"DepositLineRet\"/>")));
    EXPECT_THAT(stylesheet("Customer", 2), AllOf(HasSubstr("<row>"), Not(HasSubstr("apply-templates"))));
    EXPECT_THAT(stylesheet("Customer", 9), Not(HasSubstr("<row>")));
}

} // namespace
} // namespace Testing
