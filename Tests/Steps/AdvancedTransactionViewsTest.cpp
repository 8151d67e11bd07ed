// The advanced-reporting views of transactions, and the general ledger.
#include "Tests/Support/AdvancedViews.h"

namespace Testing {
namespace {

const std::string kSignedTotal = "SUM(IF DebitOrCredit = 'Debit' THEN Amount ELSE -Amount ENDIF)";

// clang-format off
TEST_F(AdvancedViews, HeadersShowEachTransactionUnderItsOwnKind) {
    Expect({
        {"v_Bill", "TxnID, VendorListID, APAccountListID, AmountDue, OpenAmount",
         {"4|4|7|880|0", "14|6|7|135|0", "29|5|7|600|600"}},
        {"v_VendorCredit", "TxnID, CreditAmount", {"12|40"}},
        {"v_ItemReceipt", "TxnID, APAccountListID, LiabilityAccountListID, TotalAmount", {"22|7|NULL|120"}},
        {"v_Check", "TxnID, DATE(TimeCreated), PayeeEntityType, PayeeEntityListID, Amount, AddressBlockAddr2",
         {"5|2005-01-06|Vendor|5|600|1 Harbor Lane"}}, // 31 is memorized
        {"v_SalesTaxPaymentCheck", "TxnID, PayeeEntityListID, Amount", {"27|7|20"}},
        {"v_CreditCardCharge", "TxnID, Amount", {"20|60"}},
        {"v_CreditCardCredit", "TxnID, Amount", {"21|15"}},
        {"v_BillPaymentCheck", "TxnID, APAccountListID, BankAccountListID, Amount", {"13|7|1|840"}},
        {"v_BillPaymentCreditCard", "TxnID, CreditCardAccountListID, Amount", {"15|8|135"}},
        {"v_PurchaseOrder", "TxnID, TotalAmount, VendorAddressBlockAddr2", {"3|1120|400 Foundry Way"}},
        {"v_Invoice", "TxnID, Subtotal, ItemSalesTaxListID, SalesTaxPercentage, SalesTaxTotal, AppliedAmount, "
                      "BalanceRemaining, BillAddressBlockAddr2, ShipAddressBlockAddr2",
         {"9|510|12|5|20|-530|0|12 Dock Road|14 Dock Road", "16|182|NULL|0|0|-75|107|7 Mill Street|NULL"}},
        {"v_SalesReceipt", "TxnID, Subtotal, TotalAmount, BillAddressBlockAddr2",
         {"2|100|100|31 Canal Walk", "18|220|231|12 Dock Road"}},
        {"v_CreditMemo", "TxnID, Subtotal, TotalAmount, CreditRemaining", {"17|75|75|0"}},
        {"v_Estimate", "TxnID, TotalAmount, IsActive, DebitAccountListID", {"7|800|1|25"}},
        {"v_SalesOrder", "TxnID, TotalAmount, DueDate", {"8|800|2005-02-13"}},
        {"v_Charge", "TxnID, ItemListID, Quantity, Rate, BalanceRemaining, \"Desc\", ItemPostAccountListID",
         {"19|1|1|50|50|Roadside repair|14"}},
        {"v_ReceivePayment", "TxnID, ARAccountListID, DepositToAccountListID, TotalAmount, UnusedPayment",
         {"10|3|4|530|0"}},
        {"v_Deposit", "TxnID, DepositTotal, CashBackAmount", {"11|530|NULL"}},
        {"v_Transfer", "TxnID, FromAccountBalance, ToAccountBalance, Amount", {"28|6791|2004|2000"}},
        // Three wheels are left, at two a bike.
        {"v_BuildAssembly", "TxnID, QuantityToBuild, QuantityCanBuild, QuantityOnHand", {"6|2|1|2"}},
        {"v_InventoryAdjustment", "TxnID, AccountListID, Amount", {"23|16|-40"}},
        {"v_PayCheck", "TxnID, EmployeeListID, Amount", {"24|8|510"}},
        {"v_PayrollLiabilityCheck", "TxnID, VendorListID, Amount", {"25|7|90"}},
        {"v_LiabilityAdjustment", "TxnID, Amount", {"26|-12"}},
    });
}

TEST_F(AdvancedViews, HeadersWithoutTheirOtherLinesHaveNoRowOrEmptyColumns) {
    company.Execute(R"(
        UPDATE abmc_statement_charge_lineitem SET next_target_id = NULL WHERE target_id = 190;
        UPDATE abmc_item_assembly_lineitem SET item_id = CASE target_id WHEN 61 THEN 5 ELSE 1 END
         WHERE target_id IN (61, 62);
        UPDATE abmc_estimate_lineitem SET oxw_state_type = 5 WHERE is_source_bool = 1)");
    Add("abmc_deposit_lineitem",
        {"transaction_id", "target_id", "is_source_bool", "is_less_cashback_bool", "is_memorized_transaction_bool",
         "account_id", "amount_amt", "memo"},
        {{"11", "112", "0", "1", "0", "1", "-20", "'Float'"}, {"11", "113", "0", "1", "0", "0", "NULL", "NULL"}});

    Expect({
        {"v_Charge", "TxnID", {}},        // its source line has no detail line after it
        {"v_BuildAssembly", "TxnID", {}}, // a cable and labour are not stocked
        {"v_Estimate",
         "'[' || IsToBeEmailed || ']', ItemSalesTaxListID, SalesTaxPercentage, SalesTaxTotal, Subtotal, TotalAmount",
         {"[]|NULL|0|0|800|800"}},
        {"v_Deposit",
         "DepositTotal, CashBackTxnLineID, CashBackAccountListID, CashBackMemo, CashBackAmount, "
         "CashBackAmountInForeignCurrency",
         {"530|112|1|Float|-20|-20", "530|113|NULL|NULL|0|0"}},
        {"v_DepositLine", "TxnLineID", {"111"}},
    });
}

TEST_F(AdvancedViews, LinesAreNumberedAlongTheirChain) {
    company.Execute(R"(
        UPDATE abmc_invoice_lineitem SET txn_line_order = MOD(target_id, 10);
        UPDATE abmc_bill_lineitem SET next_target_id = CASE target_id WHEN 140 THEN 142 WHEN 142 THEN 141 END
         WHERE transaction_id = 14)");

    Expect({
        {"v_BillLine WHERE TxnID < 20", "TxnLineID, TransactionLineOrder, Quantity, Cost, Amount, Memo",
         {"41|1|10|40|400|NULL", "42|2|4|120|480|NULL",
          "142|1|NULL|NULL|45|January telephone", "141|2|NULL|NULL|90|January electricity"}},
        {"v_VendorCreditLine", "TxnLineID, Quantity, Amount", {"121|1|40"}},
        {"v_CheckLine", "TxnLineID, TxnLineType, \"Desc\", Memo, BillableStatus, BalanceRemaining",
         {"51|ExpenseLine|NULL|Rent, first quarter|NULL|600"}},
        {"v_CreditCardCreditLine", "TxnLineID, Amount", {"211|15"}},
        {"v_InvoiceLine WHERE TxnLineID IN (91, 92)",
         "\"Desc\", Quantity, Rate, Amount, COGSAmount, IsPrintItemsInGroup, TotalAmount",
         {"City bike, built in our workshop|1|400|400|200|NULL|NULL", "Full tune-up|1|NULL|NULL|NULL|1|110"}},
        {"v_CreditMemoLine", "TxnLineID, Quantity, Amount", {"171|1|75"}},
        {"v_EstimateLine", "TxnLineID, Quantity, Amount, EstimateAmount", {"71|2|800|800"}},
        // Two bikes ordered, one of them still to be invoiced.
        {"v_SalesOrderLine", "TxnLineID, Quantity, Invoiced, OpenQuantity", {"81|2|1|1"}},
        {"v_PurchaseOrderLine", "TxnLineID, Quantity, ReceivedQuantity", {"31|10|10", "32|6|5"}},
        {"v_BuildAssemblyLine", "ItemListID, QuantityNeeded, QuantityOnHand, Amount", {"3|2|2|240", "2|4|3|160"}},
        {"v_JournalEntryLine WHERE TxnID = 1", "TransactionLineOrder, TxnLineType, Amount",
         {"0|Debit|10000", "1|Debit|1500", "2|Credit|11500"}},
        {"v_DepositLine", "TxnLineID, EntityType, EntityListID, CheckNumber, Amount", {"111|Customer|2|5512|530"}},
        {"v_PayCheckLine", "PayrollItemType, Amount, WageBaseAmount", {"HourlyRegular|600|0", "FedTax|-90|600"}},
        {"v_InvoiceLineInventory WHERE TxnLineID = 161", "AccountListID, Amount, Quantity, TargetType",
         {"5|-80|-2|NotApplicable", "16|80|2|ExpenseTarget"}},
    });
}

TEST_F(AdvancedViews, AChargesInventoryRecordsAreThoseOfItsDetailLine) {
    Add("abmc_statement_charge_inventory_lineitem", {"inventory_record_id", "target_id", "account_id", "amount_amt"},
        {{"20", "190", "5", "1"}, {"21", "191", "16", "7"}});

    Expect({{"v_ChargeInventory", "TxnInvLineID, TxnID, Amount", {"21|19|7"}}});
}

TEST_F(AdvancedViews, RatesAndUnitsConvertAndZeroGivesNull) {
    AddUnits();
    company.Execute(R"(
        UPDATE abmc_bill_header SET exchange_rate = CASE transaction_id WHEN 4 THEN 2 WHEN 14 THEN 0 ELSE 1 END;
        UPDATE abmc_bill_lineitem SET unit_id = 3, quantity_qnty = 24 WHERE target_id = 41;
        UPDATE abmc_bill_lineitem SET unit_id = 4 WHERE target_id = 42;
        UPDATE abmc_item_assembly_lineitem SET unit_id = 4 WHERE target_id = 60;
        UPDATE abmc_general_journal_lineitem SET exchange_rate = 0, open_balance_amt = NULL)");

    Expect({
        {"v_Bill", "AmountDueInHomeCurrency, AmountDueInForeignCurrency", {"880|440", "135|NULL", "600|600"}},
        {"v_BillLine WHERE TxnID = 4", "Quantity, Cost", {"2|480", "NULL|0"}},
        {"v_GeneralLedgerLine WHERE TxnLineID IN (41, 42)", "Quantity, Amount", {"2|400", "NULL|480"}},
        {"v_BuildAssembly", "QuantityToBuild, QuantityCanBuild", {"NULL|NULL"}},
        {"v_JournalEntryLine WHERE TxnLineID = 10", "BalanceRemaining", {"NULL"}},
    });
}

TEST_F(AdvancedViews, SerialNumbersAreListedInTheirOrderAndOnlyUnderTheirKind) {
    Add("abmc_sn", {"id", "sn", "item_id"}, {{"7", "'F-1'", "3"}, {"8", "'F-2'", "3"}, {"9", "'F-3'", "3"}});
    Add("abmc_bill_line_sn", {"target_id", "sn_seq", "sn_id"}, {{"42", "2", "7"}, {"42", "1", "8"}, {"221", "3", "9"}});

    Expect({
        {"v_BillLine WHERE TxnID = 4", "TxnLineID, SerialOrLotNumbersList", {"41|NULL", "42|F-2, F-1"}},
        {"v_ItemReceiptLineSerial", "*", {"22|221|SN-9|F-3|3"}},
        {"v_VendorCreditLineSerial", "*", {}},
        {"v_SerialNumber WHERE Name = 'F-1'", "ID, ItemFullName, ItemType", {"SN-7|Frame|InventoryItem"}},
    });
}

TEST_F(AdvancedViews, ABuildListsTheAssemblysSerialsAndEachKindKeepsItsOwnRecords) {
    Add("abmc_sn", {"id", "sn", "item_id"}, {{"7", "'B-1'", "4"}, {"8", "'B-2'", "4"}, {"9", "'C-1'", "3"}});
    Add("abmc_item_assembly_line_sn", {"target_id", "sn_seq", "sn_id"},
        {{"60", "2", "7"}, {"60", "1", "8"}, {"61", "1", "9"}});
    // Bill 4 and vendor credit 12, card charge 20 and card credit 21 share their tables.
    Add("abmc_bill_inventory_lineitem",
        {"inventory_record_id", "target_id", "account_id", "amount_amt", "foreign_amount_amt", "target_type"},
        {{"1", "41", "16", "NULL", "NULL", "1"}, {"2", "121", "0", "5", "3", "7"}});
    Add("abmc_credit_cardcharge_inventory_lineitem", {"inventory_record_id", "target_id", "amount_amt", "target_type"},
        {{"3", "201", "2", "2"}, {"4", "211", "3", "0"}});

    Expect({
        {"v_BuildAssemblyLineSerial", "TxnLineID, SerialNumberName, \"Order\", IsSource",
         {"60|B-1|2|1", "60|B-2|1|1", "61|C-1|1|0"}},
        {"v_BuildAssembly", "TxnLineID, SerialOrLotNumbersList", {"60|B-2, B-1"}},
        {"v_BuildAssemblyLine", "TxnLineID, SerialOrLotNumbersList", {"61|C-1", "62|NULL"}},
        {"v_BillLineInventory", "TxnInvLineID, AccountListID, Amount, ForeignAmount, TargetType",
         {"1|16|0|0|ExpenseTarget"}},
        {"v_VendorCreditLineInventory", "TxnInvLineID, AccountListID, Amount, ForeignAmount, TargetType",
         {"2|NULL|5|3|NULL"}},
        {"v_CreditCardChargeLineInventory", "TxnInvLineID, TxnLineID, Amount, TargetType", {"3|201|2|LiabilityTarget"}},
        {"v_CreditCardCreditLineInventory", "TxnInvLineID, TxnLineID, Amount, TargetType", {"4|211|3|NotApplicable"}},
    });
}

TEST_F(AdvancedViews, PaymentsListWhatTheyPaidAndWhatWasDiscounted) {
    Add("abmc_bill_check_lineitem",
        {"transaction_id", "target_id", "account_id", "amount_amt", "is_gain_loss_target_bool"},
        {{"13", "132", "15", "-11", "0"}, {"13", "133", "24", "3", "1"}});
    Add("abmc_transaction_link",
        {"link_id", "link_type", "transaction_id", "target_1_id", "transaction_2_id", "transaction_2_view",
         "amount_amt"},
        {{"20", "16", "13", "132", "4", "9", "-5"},
         {"21", "16", "13", "132", "29", "9", "-6"},
         {"22", "6", "13", "131", "30", "8", "9"}});

    Expect({
        {"v_BillPaymentCheckLine", "*",
         {"13|4|Bill|2005-01-05|N-4410|840|5|15|NULL|-3|24",
          "13|29|Bill|2005-03-28|Q-0405|0|6|15|NULL|0|NULL",
          "13|NULL|8|NULL|NULL|9|0|NULL|NULL|-3|24"}},
        {"v_BillPaymentCreditCardLine", "TxnID, AppliedToTxnID, AppliedToTxnAmount", {"15|14|135"}},
        {"v_ReceivePaymentLine", "*", {"10|9|Invoice|2005-01-20|1001|530|0|NULL|0|NULL|NULL|NULL"}},
    });
}

TEST_F(AdvancedViews, APaymentThatIsOnlyADiscountGoesToUndepositedFunds) {
    company.Execute(R"(
        UPDATE abmc_received_payment_lineitem SET account_id = 15, is_discount_bool = 1 WHERE target_id = 100;
        UPDATE abmc_received_payment_lineitem SET is_applied_discount_bool = 1 WHERE target_id = 101)");

    Expect({{"v_ReceivePayment", "ARAccountListID, TotalAmount, DepositToAccountListID", {"15|0|4"}}});
}

TEST_F(AdvancedViews, LinksDatesAndTimeEntriesFollowTheirTransactions) {
    company.Execute("UPDATE abmc_transaction_link SET transaction_2_view = 20 WHERE link_id = 6");

    Expect({
        {"v_TransactionLink WHERE LinkID IN (5, 6)", "TxnLineID_1, TxnLineID_2, LinkTypeName, TViewTypeName_2, Amount",
         {"90|101|InvoiceToPayment|PAYMENT|530"}},
        {"v_TransactionImportantDates", "TxnID, FirstInvoicedDate, LastShipDate, LastPaymentDate",
         {"8|2005-01-20|2005-01-21|NULL", "9|NULL|NULL|2005-01-28", "16|NULL|NULL|2005-02-18",
          "4|NULL|NULL|2005-02-04", "12|NULL|NULL|2005-02-04", "14|NULL|NULL|2005-02-10"}},
        {"v_CustomerImportantDates", "CustomerListID, LastInvoicedDate, FirstPaymentDate",
         {"2|2005-01-20|2005-01-28", "3|2005-02-14|NULL"}},
        {"v_ItemHistory WHERE ItemListID = 4", "TViewTypeName, QuantityOnHand", {"BUILD_ASSEMBLY|2", "INVOICE|1"}},
        {"v_TimeTracking", "EntityFullName, EntityTypeName, Rate, Duration", {"Sam Ortega|Employee|15|480"}},
        {"v_TimeTrackingHistoricalRates", "*", {"1|2005-03-07|2005-03-13|15"}},
    });
    // Charge 19 has the lines 190 (BE) and 191, and was made on 25 February 2005.
    const std::string lineOfCharge = " WHERE TargetID = 190";
    EXPECT_EQ(company.Value("SELECT TxnLineID FROM ZVReportAdminGroup.v_TransactionTypes" + lineOfCharge),
              "BE-1109289600");
    EXPECT_EQ(company.Value("SELECT TxnLineID FROM ZVReportAdminGroup.v_ItemHistoryTransactionTypes" + lineOfCharge),
              "13-1109289600");
}

TEST_F(AdvancedViews, RefundsStockTransfersAndDeletionsAreShown) {
    Add("abmc_customer_refund_header", {"transaction_id", "target_id", "customer_id"}, {{"40", "400", "3"}});
    Add("abmc_customer_refund_lineitem", {"transaction_id", "target_id", "is_source_bool", "account_id", "amount_amt"},
        {{"40", "400", "1", "4", "-25"}});
    Add("abmc_inventory_transfer_header", {"transaction_id", "target_id"}, {{"41", "410"}});
    Add("abmc_inventory_transfer_lineitem",
        {"transaction_id", "target_id", "next_target_id", "is_source_bool", "is_inv_transfer_to_line_bool", "site_id",
         "rsb_id", "quantity_qnty"},
        {{"41", "410", "411", "1", "0", "NULL", "NULL", "NULL"},
         {"41", "411", "412", "0", "1", "2", "6", "3"},
         {"41", "412", "NULL", "0", "0", "1", "5", "-3"}});
    Add("abmc_audit_header", {"transaction_id", "transaction_view_type", "delete_user_id"},
        {{"42", "3", "1"}, {"43", "3", "NULL"}});
    Add("abmc_audit_lineitem", {"transaction_id", "target_id", "target_line_num"},
        {{"42", "420", "1"}, {"42", "421", "2"}, {"43", "430", "3"}});
    for (const std::string table : {"abmc_customer_refund_header", "abmc_inventory_transfer_header",
                                    "abmc_inventory_transfer_lineitem"})
        company.Execute("UPDATE " + table + " SET is_memorized_transaction_bool = 0, is_no_post_bool = 0");

    Expect({
        {"v_ARRefundCreditCard", "TxnID, CustomerListID, RefundFromAccountListID, TotalAmount", {"40|3|4|25"}},
        {"v_TransferInventory", "TxnID, FromInventorySiteListID, ToInventorySiteListID", {"41|1|2"}},
        {"v_TransferInventoryLine",
         "TxnLineID, FromInventorySiteLocationListID, ToInventorySiteLocationListID, QuantityTransferred",
         {"411|5|6|3"}},
        {"v_TxnDeleted", "TransactionID, TViewTypeName", {"42|CHECK"}},
        {"v_TxnDeletedLine", "TransactionID, TargetID", {"42|420", "42|421"}},
    });
}

TEST_F(AdvancedViews, TheLedgerAgreesWithTheTrialBalance) {
    Expect({
        {"v_GeneralLedgerLine", kSignedTotal, {"0"}},
        {"v_GeneralLedgerLine GROUP BY AccountListID", "AccountListID, " + kSignedTotal,
         {"1|6791", "2|2004", "3|157", "4|0", "5|560", "6|1500", "7|-720", "8|-180", "9|-11", "10|-12", "11|-11500",
          "12|-20", "13|-705", "14|-280", "15|18", "16|400", "17|1200", "19|90", "20|45", "21|612", "22|45", "23|-4",
          "24|10"}},
        {"v_GeneralLedgerLine WHERE TxnLineID = 93",
         "DebitOrCredit, TViewTypeName, AccountTypeName, AccountFullName, CustomerFullName, ClassFullName, Quantity",
         {"Credit|INVOICE|Income|Sales:Repairs|Alder Courier Service:Fleet Overhaul|Workshop|2"}},
        {"v_GeneralLedgerLine WHERE TViewType = 23", "TxnID, TViewTypeName", {"0|NONE", "0|NONE"}},
        {"v_GeneralLedgerPayLine WHERE AccountListID = 21", "TxnID, TViewTypeName, ClassListID, Amount",
         {"24|PAYCHECK|2|600", "26|NONE|NULL|12"}},
    });
    // Each account's ledger adds up to the balance that the file keeps for it.
    EXPECT_THAT(company.Rows("SELECT n.account_id FROM abmc_account_internal AS n FULL OUTER JOIN"
                             " (SELECT AccountListID, " + kSignedTotal + " AS total"
                             " FROM ZVAdvancedReportGroup.v_GeneralLedgerLine GROUP BY AccountListID) AS g"
                             " ON g.AccountListID = n.account_id"
                             " WHERE ISNULL(g.total, 0) <> ISNULL(n.ending_balance_amt, 0)"),
                ::testing::IsEmpty());
}

TEST_F(AdvancedViews, TheLedgerHasEveryPostingOnce) {
    company.Execute(R"(
        UPDATE abmc_transfer_lineitem SET class_id = 1, customer_id = 1;
        UPDATE abmc_invoice_lineitem SET account_id = 12 WHERE target_id = 163)"); // a subtotal
    Add("abmc_bill_inventory_lineitem", {"inventory_record_id", "target_id", "account_id", "amount_amt"},
        {{"20", "41", "16", "7"}, {"21", "41", "16", "7"}, {"22", "41", "5", "-14"}});

    Expect({
        {"v_GeneralLedgerLine", kSignedTotal, {"0"}},
        {"v_GeneralLedgerLine WHERE TxnID = 28", "DebitOrCredit, ClassListID, Amount",
         {"Credit|1|2000", "Debit|1|2000"}},
        {"v_GeneralLedgerLine WHERE TxnLineID = 41", "AccountListID, Amount", {"5|400", "16|7", "16|7", "5|14"}},
    });
}
// clang-format on

} // namespace
} // namespace Testing
