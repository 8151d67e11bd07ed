// Serial and lot numbers: merging them onto lines, verifying and repairing them, and the views that list them.
#include "Tests/Support/Tables.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

class SerialNumbers : public ::testing::Test {
protected:
    // Five wheels (item 2) of lot L1 came into bin A on bill line 41, and two left on invoice line 161.
    SerialNumbers() {
        for (const auto& [id, name] : {std::pair{"1", "'Shop'"}, {"2", "'Bin A'"}, {"3", "'Bin B'"}})
            Insert(company, "abmc_site",
                   {{"site_id", id}, {"name", name}, {"list_ident", name}, {"site_abm_id", name}});
        company.Execute(R"(
            UPDATE abmc_bill_lineitem SET site_id = 1, rsb_id = 2, derived_OnHand_qnty = 5 WHERE target_id = 41;
            UPDATE abmc_invoice_lineitem SET site_id = 1, rsb_id = 2, derived_OnHand_qnty = -2 WHERE target_id = 161;
            INSERT INTO abmc_sn (id, sn, sn_qnty, modtimestamp_tms, item_id, site_id, rsb_id)
            VALUES (1, 'L1', 3, 0, 2, 1, 2);
            INSERT INTO abmc_bill_line_sn (target_id, sn_seq, sn_id) VALUES (41, 1, 1);
            INSERT INTO abmc_invoice_line_sn (target_id, sn_seq, sn_id) VALUES (161, 1, 1);
            COMMIT)");
    }

    std::string Merge(const std::string& staged, const std::string& place) {
        EXPECT_EQ(company.Value("SELECT VerifyInitializeForMerge(" + staged + ")"), "1");
        return company.Value("SELECT DBMergeSerialLotNumber(" + place + ")");
    }

    std::string Verify(const std::string& arguments) {
        return company.Value("SELECT VerifySerialLotNumberRules(" + arguments + ")");
    }

    Texts Numbers() {
        return company.Rows("SELECT sn, item_id, site_id, rsb_id, CAST(sn_qnty AS INTEGER) FROM abmc_sn ORDER BY id");
    }

    Texts Log() { return company.Rows("SELECT log_line FROM t_verify_log ORDER BY id"); }

    Company company = Company::Upgraded();
};

TEST_F(SerialNumbers, AMergeAddsRepointsAndRemovesLinks) {
    const std::string links =
        "SELECT sn_seq, sn, rsb_id, expiration_date FROM mv_bill_sn WHERE target_id = 41 ORDER BY 1";
    EXPECT_EQ(Merge("'l1', 1, 4, '2030-01-31'", "2, 1, 2, 41, 'bill'"), "1");
    EXPECT_EQ(Merge("'new', 2, 1, NULL", "2, 0, 0, 41, 'bill'"), "1");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|7", "NEW|2|NULL|NULL|1"));
    EXPECT_THAT(company.Rows(links), ElementsAre("1|L1|2|2030-01-31", "2|NEW|2|NULL"));

    EXPECT_EQ(Merge("'NEW', -2, -1, NULL", "2, 0, 0, 41, 'bill'"), "1");
    EXPECT_EQ(Merge("'NEW', 1, 0, NULL", "2, 0, 0, 41, 'bill'"), "1");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|7", "NEW|2|NULL|NULL|0"));
    EXPECT_THAT(company.Rows(links), ElementsAre("1|NEW|2|NULL"));

    EXPECT_EQ(Merge("'NEW', -2, 0, NULL", "2, 0, 0, 41, 'bill'"), "0");
    EXPECT_THAT(Log(), ElementsAre(StartsWith("An error occured in DBMergeSerialLotNumber : -1254 - \"")));
}

TEST_F(SerialNumbers, ALotThatArrivesInAnotherBinLeavesTheFirstBinAlone) {
    EXPECT_EQ(Merge("'L1', 1, 4, NULL", "2, 1, 3, 121, 'bill'"), "1");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3", "L1|2|1|3|4"));
}

TEST_F(SerialNumbers, OnlyTheKnownKindsAreAccepted) {
    EXPECT_EQ(Merge("'L1', 1, 4, NULL", "2, 1, 2, 41, 'bill_line_sn --'"), "0");
    EXPECT_EQ(company.Value("SELECT DBMergeSerialLotNumber(2, 1, 2, 41, NULL),"
                            " VerifySiteItemIdMatches(1, 1, 'Bill', 'estimate'),"
                            " VerifyLineSnOrphans(1, 1, 'Bill''', 'bill')"),
              "0|0|0");
    EXPECT_THAT(Log(), ::testing::AllOf(::testing::SizeIs(4), ::testing::Each(StartsWith("An error occured in "))));
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3"));
}

TEST_F(SerialNumbers, LotsSumTheQuantitiesOfPostingLinesAndSerialNumbersTheirSigns) {
    Insert(company, "abmc_bill_line_sn", {{"target_id", "121"}, {"sn_id", "1"}});
    company.Execute(
        "UPDATE abmc_bill_lineitem SET site_id = 1, rsb_id = 2, derived_OnHand_qnty = 9, is_no_post_bool = 1"
        " WHERE target_id = 121");
    EXPECT_EQ(Verify("1, 0"), "1");
    EXPECT_THAT(Log(), ElementsAre("Beginning Verify/Rebuild for Lot Numbers Rules",
                                   "Ending Verify/Rebuild for Lot Numbers Rules"));

    EXPECT_EQ(Verify("0, 0"), "0");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3"));
    EXPECT_EQ(Verify("0, 1"), "1");
    EXPECT_THAT(Log(),
                ElementsAre("Beginning Verify/Rebuild for Serial Numbers Rules",
                            "A record with unmatched quantity for item : Wheel and site : Shop and location : Bin A"
                            " and Serial Number - L1 found. Quantity in SN - 3.00000, in Transactions - 0.00000.",
                            "1 record(s) with unmatched quantity for Serial Numbers found.",
                            "Record(s) with unmatched quantity for Serial Numbers corrected.",
                            "Ending Verify/Rebuild for Serial Numbers Rules"));
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|0"));
}

TEST_F(SerialNumbers, ARepairMovesANumberToWhereItsLineSays) {
    company.Execute("UPDATE abmc_bill_lineitem SET rsb_id = 3 WHERE target_id = 41");
    EXPECT_EQ(company.Value("SELECT VerifySiteItemIdMatches(1, 0, 'Bill', 'bill')"), "0");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3"));

    EXPECT_EQ(Verify("1, 1"), "1");
    EXPECT_THAT(Log(),
                ElementsAre(StartsWith("Beginning"),
                            "An unmatched record for Bill target : 41 and Lot Number - L1 in line 1 found. "
                            "Target Item : Wheel, Site : Shop, Location : Bin B. "
                            "Lot Number Item : Wheel, Site : Shop, Location : Bin A.",
                            "1 unmatched record(s) for Lot Numbers - Bill lines found.",
                            "An unmatched record for Bill target : 41 and Lot Number - L1 in line 1 corrected.",
                            "1 unmatched record(s) for Lot Numbers - Bill lines corrected.", StartsWith("Ending")));
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|-2", "L1|2|1|3|5"));
    EXPECT_EQ(Verify("1, 0"), "1");
}

TEST_F(SerialNumbers, ALineWithoutAQuantityKeepsItsNumberThroughARepair) {
    Insert(company, "abmc_bill_line_sn", {{"target_id", "42"}, {"sn_seq", "1"}, {"sn_id", "1"}});
    EXPECT_EQ(Verify("1, 1"), "1");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3", "L1|3|NULL|NULL|0"));
    EXPECT_EQ(company.Value("SELECT sn FROM v_bill_sn_list WHERE target_id = 42"), "L1");
}

TEST_F(SerialNumbers, AFailedCorrectionStopsTheRepair) {
    company.Execute("UPDATE abmc_bill_lineitem SET rsb_id = 3 WHERE target_id = 41;"
                    "ALTER TABLE t_sn ADD CHECK (seq > 0)");
    EXPECT_EQ(company.Value("SELECT VerifySiteItemIdMatches(0, 1, 'Bill', 'bill')"), "0");
    EXPECT_THAT(Log(), ElementsAre(StartsWith("An unmatched"), StartsWith("1 unmatched"),
                                   StartsWith("An error occured in VerifyInitializeForMerge"),
                                   "No corrections for unmatched Serial Numbers - Bill were made."));
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3"));
}

TEST_F(SerialNumbers, OrphanedLinksAndNumbersAreDeletedOnlyWhenAsked) {
    company.Execute(R"(
        ALTER TABLE abmc_invoice_line_sn DROP FOREIGN KEY invoice_line_targ_id;
        INSERT INTO abmc_sn (id, sn, sn_qnty, modtimestamp_tms, item_id, site_id) VALUES (2, 'LOST', 1, 0, 3, 1);
        INSERT INTO abmc_invoice_line_sn (target_id, sn_seq, sn_id) VALUES (161, 2, NULL), (9999, 1, 1))");
    EXPECT_EQ(Verify("1, 0"), "0");
    EXPECT_THAT(Log(), Contains("1 orphaned record(s) for Lot Numbers found."));

    EXPECT_EQ(Verify("1, 1"), "1");
    EXPECT_THAT(Log(),
                ElementsAre(StartsWith("Beginning"), "An orphaned record for Invoice target: 161 and seq #: 2 found.",
                            "An orphaned record for Invoice target: 9999 and seq #: 1 found.",
                            "2 orphaned record(s) for Lot Numbers - Invoice lines found.",
                            "An orphaned record for Invoice target: 161 and seq #: 2 deleted.",
                            "An orphaned record for Invoice target: 9999 and seq #: 1 deleted.",
                            "2 orphaned record(s) for Lot Numbers - Invoice lines deleted.",
                            "An orphaned record for Lot Number found: \"LOST\" in the quantity of 1.00000 for the "
                            "item: \"Frame\" at the site: \"Shop\" at the location: \"\".",
                            "1 orphaned record(s) for Lot Numbers found.",
                            "An orphaned record for Lot Number deleted: \"LOST\" in the quantity of 1.00000.",
                            "1 orphaned record(s) for Lot Numbers deleted.", StartsWith("Ending")));
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3"));
    EXPECT_EQ(company.Value("SELECT target_id, sn_seq FROM abmc_invoice_line_sn"), "161|1");
}

TEST_F(SerialNumbers, EveryKindOfLineIsListedAndRepaired) {
    for (const std::string kind : {"bill", "check", "credit_cardcharge", "credit_memo", "inventory_adjust",
                                   "inventory_transfer", "invoice", "item_assembly", "sales_order", "sales_receipt"}) {
        ColumnValues line{{"target_id", "9000"},
                          {"item_id", "3"},
                          {"is_no_post_bool", "0"},
                          {"is_memorized_transaction_bool", "0"},
                          {kind == "sales_order" ? "derived_OnSalesOrder_qnty" : "derived_OnHand_qnty", "1"}};
        if (kind == "inventory_adjust")
            line["sn_delta_qty"] = "100";
        Insert(company, "abmc_" + kind + "_lineitem", line);
        Insert(company, "abmc_" + kind + "_line_sn", {{"target_id", "9000"}, {"sn_seq", "1"}, {"sn_id", "1"}});
        EXPECT_EQ(company.Value("SELECT m.item_id, l.sn, x.sn, x.sn_exploded FROM mv_" + kind + "_sn m, v_" + kind +
                                "_sn_list l, v_" + kind +
                                "_sn_list_exploded x"
                                " WHERE m.target_id = 9000 AND l.target_id = 9000 AND x.target_id = 9000"),
                  "3|L1|L1|3;L1")
            << kind;
    }
    // The order does not count, the adjustment counts with its own quantity, and eight others with one each.
    EXPECT_EQ(Verify("1, 1"), "1");
    EXPECT_THAT(Numbers(), ElementsAre("L1|2|1|2|3", "L1|3|NULL|NULL|108"));
}

TEST_F(SerialNumbers, AnAssemblyIsListedWithItsComponentsAtEveryDepth) {
    // Build 6 made bike B1 (item 4) of frame F1 and two wheels. Build 900 made that frame of cables C1.
    for (const auto& [line, item, source] : {std::tuple{"9000", "3", "1"}, {"9001", "5", "0"}})
        Insert(company, "abmc_item_assembly_lineitem",
               {{"target_id", line},
                {"transaction_id", "900"},
                {"item_id", item},
                {"is_source_bool", source},
                {"is_no_post_bool", "0"},
                {"is_memorized_transaction_bool", "0"}});
    company.Execute(R"(
        INSERT INTO abmc_sn (id, sn, modtimestamp_tms, item_id)
        VALUES (2, 'B1', 0, 4), (3, 'F1', 0, 3), (4, 'W1', 0, 2), (5, 'W2', 0, 2), (6, 'C1', 0, 5);
        INSERT INTO abmc_item_assembly_line_sn (target_id, sn_seq, sn_id)
        VALUES (60, 1, 2), (61, 1, 3), (62, 2, 4), (62, 1, 5), (9000, 1, 3), (9001, 1, 6);
        INSERT INTO abmc_invoice_line_sn (target_id, sn_seq, sn_id) VALUES (91, 1, 2))");

    EXPECT_EQ(company.Value("SELECT sn FROM v_item_assembly_sn_list WHERE target_id = 62"), "W2,W1");
    EXPECT_EQ(company.Value("SELECT sn FROM v_invoice_sn_list WHERE target_id = 93"), "");
    const std::string exploded =
        company.Value("SELECT sn_exploded FROM v_invoice_sn_list_exploded WHERE target_id = 91");
    EXPECT_THAT(company.Rows("SELECT row_value FROM sa_split_list('" + exploded + "')"),
                UnorderedElementsAre("4;B1", "3;F1", "2;W1", "2;W2", "5;C1"));

    company.Execute("UPDATE abmc_item_assembly_lineitem SET is_no_post_bool = 1 WHERE target_id = 60");
    EXPECT_EQ(company.Value("SELECT fn_sn_composition(4, 'B1'), fn_sn_composition(NULL, NULL)"), "4;B1|");
}

TEST_F(SerialNumbers, OnlyTheBarcodesOfMissingItemsAreOrphans) {
    for (const auto& [record, type, code] :
         {std::tuple{"2", "16777219", "'WHEEL'"}, {"99", "16777219", "'GONE'"}, {"99", "16777220", "'CLASS'"}})
        Insert(company, "abmc_bar_code", {{"record_id", record}, {"record_type_id", type}, {"bar_code", code}});

    EXPECT_EQ(company.Value("SELECT VerifyBarcodeRules(0)"), "0");
    EXPECT_THAT(Log(), ElementsAre("Beginning Verify/Rebuild for Barcode Rules",
                                   "An orphaned record for Barcode target: 99 (GONE) found.",
                                   "1 orphaned record(s) for Barcode lines found.",
                                   "0 orphaned record(s) for Barcode lines deleted.",
                                   "Ending Verify/Rebuild for Barcode Rules"));
    EXPECT_THAT(company.Rows("SELECT bar_code FROM abmc_bar_code"), UnorderedElementsAre("WHEEL", "GONE", "CLASS"));
    EXPECT_EQ(company.Value("SELECT VerifyBarcodeRules(1)"), "1");
    EXPECT_THAT(Log(), ElementsAre("Beginning Verify/Rebuild for Barcode Rules",
                                   "An orphaned record for Barcode target: 99 (GONE) found.",
                                   "An orphaned record for Barcode target: 99 (GONE) deleted.",
                                   "1 orphaned record(s) for Barcode lines found.",
                                   "1 orphaned record(s) for Barcode lines deleted.",
                                   "Ending Verify/Rebuild for Barcode Rules"));
    EXPECT_THAT(company.Rows("SELECT bar_code FROM abmc_bar_code"), UnorderedElementsAre("WHEEL", "CLASS"));
    EXPECT_EQ(company.Value("SELECT VerifyBarcodeRules(0)"), "1");
}

} // namespace
} // namespace Testing
