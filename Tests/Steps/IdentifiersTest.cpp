// Trace numbers, the identifiers of list entries and transactions, and the names of transaction and barcode types.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Identifiers : public ::testing::Test {
protected:
    Identifiers() { TakeMessages(company); }

    Company company = Company::Upgraded();
};

TEST_F(Identifiers, TraceNumbersCountUpAndWrapAround) {
    const std::string row = " WHERE sysinfo_name = 'system_trace_number'";
    company.Execute("CREATE VARIABLE handed INTEGER");
    for (const auto& [last, next] : {std::pair{"41", "42|42"}, {"999998", "999999|999999"}, {"999999", "1|1"}}) {
        company.Execute("UPDATE cf_sysinfo SET sysinfo_value = '" + std::string(last) + "'" + row);
        company.Execute("CALL GetNextSystemTraceNumber(handed)");
        EXPECT_EQ(company.Value("SELECT handed, sysinfo_value FROM cf_sysinfo" + row), next);
    }

    company.Execute("DELETE FROM cf_sysinfo" + row + "; CALL GetNextSystemTraceNumber(handed)");
    EXPECT_EQ(company.Value("SELECT handed, (SELECT COUNT(*) FROM cf_sysinfo" + row + ")"), "NULL|0");
}

TEST_F(Identifiers, OnlyRecordsFromBeforeTheMigrationKeepTheOldForm) {
    // Names up to 3 and items up to 2 are old. Here so are the units (type 30) up to 258, and bytes follow type 31.
    company.Execute("UPDATE abmc_opaque_storage SET blob = BYTE_SUBSTR(blob, 1, 120) || 0x020100000000000009000000"
                    " WHERE external_key = 'EdListsPreMigrationHighestRecordNumbers'");
    const std::pair<const char*, const char*> cases[] = {
        {"GetTxnId(255, 77)", "FF-77"},
        {"GetTxnId(4096, 77)", "1000-77"},
        {"GetTxnId(0, 77)", "-77"},
        {"GetListId(3, 77, 2)", "30002-77"},
        {"GetListId(2, 77, 2)", "20000-77"},
        {"GetListId(10, 77, 2)", "8000000A-77"},
        {"GetListId(2, 77, 3)", "20001-77"},
        {"GetListId(1, 77, 1)", "80000001-77"},
        {"GetListId(258, 77, 30)", "1020000-77"},
        {"GetListId(259, 77, 30)", "80000103-77"},
        {"GetListId(1, 77, 32)", "80000001-77"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(company.Value(std::string("SELECT ") + call), expected) << call;
}

TEST_F(Identifiers, BadArgumentsAreRefusedButAMissingTimeGivesNull) {
    for (const auto& [arguments, state] :
         {std::pair{"NULL, 1, 2", "03001"}, {"1, 1, NULL", "03003"}, {"1, 1, 5", "03004"}}) {
        EXPECT_EQ(company.Connection().Execute("SELECT GetListId(" + std::string(arguments) + ")").state, state);
        EXPECT_THAT(TakeMessages(company), ElementsAre(HasSubstr(state)));
    }
    EXPECT_EQ(company.Value("SELECT GetListId(7, NULL, 2)"), "NULL");
    EXPECT_THAT(TakeMessages(company), ElementsAre("FUNCT-GenerateListId-EXCEPTION: For record id 7. Empty created "
                                                   "time - GenerateListId(03002)."));
}

TEST_F(Identifiers, TransactionTypesAreNamedAndReadBack) {
    EXPECT_EQ(company.Value("SELECT int_to_txn_type(36), txn_type_to_int('Sales_Order'), txn_type_to_int('po'),"
                            " txn_type_to_int('all'), TViewTypeToName(4), TViewTypeToName(22), TViewTypeToName(28)"),
              "INVENTORY_TRANSFER|27|17|-1|INVOICE|BEGINBALCHECK|UNKNOWN");
    EXPECT_THAT(TakeMessages(company), IsEmpty());

    EXPECT_EQ(company.Value("SELECT int_to_txn_type(20), txn_type_to_int('PAYCHECK')"), "UNKNOWN|0");
    EXPECT_EQ(TakeMessages(company), Texts(2, "Error: The transaction type is not supported."));
}

TEST_F(Identifiers, AnUnknownBarcodeTypeIsAnError) {
    EXPECT_EQ(company.Value("SELECT int_to_barcode_type(35), barcode_type_to_int('item')"), "SITE|3");
    EXPECT_EQ(company.Code("SELECT int_to_barcode_type(5)"), -99004);
    EXPECT_EQ(company.Code("SELECT barcode_type_to_int('ACCOUNT')"), -99005);
    EXPECT_EQ(TakeMessages(company), Texts(2, "Error: The bar code type is not supported."));
}

} // namespace
} // namespace Testing
