{# Statements 901 to 907: links between transactions, transfers of funds and of stock, and deleted transactions. #}
{% from 'Macros/Advanced/columns.sql' import account_balance, amount, decode, id, select, time %}
{% from 'Macros/Advanced/headers.sql' import header_view %}
{% from 'Macros/Advanced/lines.sql' import LINE_COLUMNS, serial_list_join, serial_view %}

{% set PAYROLL_KINDS = '20, 21, 22, 23, 28, 30, 31, 33' %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TransactionLink AS
{% call select() %}
    k.link_id AS LinkID
    t1.TransactionID AS TxnID_1
    t2.TransactionID AS TxnID_2
    t1.TargetID AS TxnLineID_1
    t2.TargetID AS TxnLineID_2
    k.target_1_exchange_rate AS ExchangeRate_1
    k.target_2_exchange_rate AS ExchangeRate_2
    k.link_type AS LinkType
    {{ decode('k.link_type', {
        2: 'RefundCheckToCreditMemo', 3: 'InvoiceToCreditMemo', 4: 'InvoiceToPayment', 5: 'InvoiceToDiscount',
        6: 'BillToCheck', 7: 'BillToCreditCard', 8: 'BillToCredit', 9: 'DepositToPayment', 10: 'RefundCheckToPayment',
        11: 'InvoiceToPaymentLine', 12: 'InvoiceToCreditLine', 13: 'BillToCreditLine', 14: 'CreditLineToDiscountLine',
        15: 'PurchaseOrderToReceipt', 16: 'BillToDiscount', 17: 'InvoiceToDiscountLine',
        18: 'InvoiceToEstimateQuantity', 19: 'InvoiceToEstimateAmount', 20: 'InvoiceToSalesOrderQuantity',
        21: 'InvoiceToSalesOrderAmount', 22: 'JournalEntryToCreditMemo', 23: 'ARRefundCCToCreditMemo',
        24: 'ARRefundCCToPayment', 25: 'ARRefundCCToJournalEntry', 26: 'ItemReceiptToBill', 27: 'PurchaseOrderToBill'},
        'None') }} AS LinkTypeName
    k.transaction_1_view AS TViewType_1
    k.transaction_2_view AS TViewType_2
    t1.TViewTypeName AS TViewTypeName_1
    t2.TViewTypeName AS TViewTypeName_2
    COALESCE(k.amount_amt, 0.00) AS Amount
    COALESCE(k.amount_qnty, 0) AS Quantity
    k.transaction_date AS TxnDate
    k.is_secondary_bool AS IsSecondary
    k.is_direct_bool AS IsDirect
{% endcall %}
  FROM ZVAdminGroup.abmc_transaction_link AS k
  LEFT OUTER JOIN ZVReportAdminGroup.v_TransactionTypes AS t1
    ON t1.TransactionID = k.transaction_id AND t1.TargetID = k.target_1_id
  LEFT OUTER JOIN ZVReportAdminGroup.v_TransactionTypes AS t2
    ON t2.TransactionID = k.transaction_2_id AND t2.TargetID = k.target_2_id
 WHERE k.is_information_only_bool = 0
   AND k.transaction_1_view NOT IN ({{ PAYROLL_KINDS }})
   AND k.transaction_2_view NOT IN ({{ PAYROLL_KINDS }});
go

{% set joins %}
  JOIN ZVAdminGroup.abmc_transfer_lineitem AS to_line ON to_line.target_id = l.next_target_id
  JOIN ZVAdminGroup.abmc_account_user AS from_account ON from_account.account_id = l.account_id
  JOIN ZVAdminGroup.abmc_account_internal AS from_internal ON from_internal.account_id = l.account_id
  JOIN ZVAdminGroup.abmc_account_user AS to_account ON to_account.account_id = l.sibling_account_id
  JOIN ZVAdminGroup.abmc_account_internal AS to_internal ON to_internal.account_id = l.sibling_account_id
{% endset %}
{% call header_view('Transfer', 'abmc_transfer', joins=joins) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    TxnDate
    {{ id('l.account_id') }} AS TransferFromAccountListID
    {{ account_balance('from_internal.ending_balance_amt', 'from_account') }} AS FromAccountBalance
    {{ id('l.sibling_account_id') }} AS TransferToAccountListID
    {{ account_balance('to_internal.ending_balance_amt', 'to_account') }} AS ToAccountBalance
    ClassListID
    -{{ amount('l.amount_amt') }} AS Amount
    Memo
    CurrencyListID
    CustomerListID
    RefNumber
    EmployeeListID
    ExchangeRate
    LastAuditableAction
    OtherListID
    TransactionNameType
    VendorListID
    l.bank_account_type AS BankAccountType
    l.bank_ref_name AS BankRefName
    l.cleared_type AS ClearedType
    -{{ amount('l.foreign_amount_amt') }} AS ForeignAmount
    l.is_deposited_bool AS IsDeposited
    l.is_gain_loss_target_bool AS IsGainLoss
    l.reconcile_date AS ReconcileDate
    l.reimbursed_type AS ReimbursedType
    HasAttachments
{% endcall %}

{% macro transfer_site(receiving) %}
(SELECT MIN(d.site_id)
   FROM ZVAdminGroup.abmc_inventory_transfer_lineitem AS d
  WHERE d.transaction_id = h.transaction_id AND d.is_inv_transfer_to_line_bool = {{ receiving | int }})
{%- endmacro %}

{% call header_view('TransferInventory', 'abmc_inventory_transfer', where='h.is_no_post_bool = 0') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    TxnDate
    RefNumber
    {{ transfer_site(receiving=false) }} AS FromInventorySiteListID
    {{ transfer_site(receiving=true) }} AS ToInventorySiteListID
    Memo
    CurrencyListID
    ExchangeRate
    IsCondensed
    LastAuditableAction
    h.sticky_note AS StickyNote
    HasAttachments
{% endcall %}

{{ serial_view('TransferInventoryLine', 'abmc_inventory_transfer') }}

{# One row for each receiving line; the sending line follows it. #}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TransferInventoryLine AS
{% call select(LINE_COLUMNS) %}
    TxnID
    TxnLineID
    ItemListID
    {{ id('sending.rsb_id') }} AS FromInventorySiteLocationListID
    {{ id('l.rsb_id') }} AS ToInventorySiteLocationListID
    TimeCreated
    TimeModified
    COALESCE(l.quantity_qnty, l.derived_OnHand_qnty) AS QuantityTransferred
    SerialOrLotNumbersList
    l.txn_line_order AS TransactionLineOrder
    AccountListID
    COALESCE(l.amount_amt, 0.00) AS Amount
    CurrencyListID
    ExchangeRate
    COALESCE(l.foreign_amount_amt, 0.00) AS ForeignAmount
    IsGainLossTarget
    l.is_inv_transfer_to_line_bool AS IsInvTransferToLine
    l.next_target_id AS NextTxnLineID
    l.pair_target_id AS PairTxnLineID
{% endcall %}
  FROM ZVAdminGroup.abmc_inventory_transfer_lineitem AS l
  JOIN ZVAdminGroup.abmc_inventory_transfer_header AS h ON h.transaction_id = l.transaction_id
  JOIN ZVAdminGroup.abmc_inventory_transfer_lineitem AS sending ON sending.target_id = l.next_target_id
{{ serial_list_join('TransferInventoryLine') }} WHERE h.is_no_post_bool = 0
   AND l.is_memorized_transaction_bool = 0 AND l.is_source_bool = 0 AND l.is_inv_transfer_to_line_bool = 1;
go

{% set DELETION %}
    {{ time('h.modtimestamp_tms') }} AS TimeModified
    h.trans_num AS TxnNumber
    ZVAdminGroup.TViewTypeToName(h.transaction_view_type) AS TViewTypeName
    h.delete_user_name AS DeleteUserName
    h.delete_user_id AS DeleteUserID
{% endset %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TxnDeleted AS
{% call select() %}
    h.transaction_id AS TransactionID
    {{ DELETION }}
{% endcall %}
  FROM ZVAdminGroup.abmc_audit_header AS h
 WHERE h.delete_user_id IS NOT NULL;
go

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TxnDeletedLine AS
{% call select() %}
    h.transaction_id AS TransactionID
    l.target_id AS TargetID
    {{ DELETION }}
{% endcall %}
  FROM ZVAdminGroup.abmc_audit_header AS h
  JOIN ZVAdminGroup.abmc_audit_lineitem AS l ON l.transaction_id = h.transaction_id
 WHERE h.delete_user_id IS NOT NULL;
go
