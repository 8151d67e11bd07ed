{# Statements 779 to 782: credit memos. #}
{% from 'Macros/Advanced/columns.sql' import address, id, in_unit %}
{% from 'Macros/Advanced/headers.sql' import FORM_TOTAL, SALES_TAX, currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import UNIT_PRICE, group_total, inventory_view, line_view, quantity, serial_view %}

{% call header_view('CreditMemo', 'abmc_credit_memo', uses=['c', 's', 'tax']) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    CustomerListID
    ClassListID
    {{ id('l.account_id') }} AS ARAccountListID
    TxnDate
    RefNumber
    {{ address('BillAddress', 'c.') }}
    {{ address('ShipAddress', 's.') }}
    IsPending
    PONumber
    TermsListID
    DueDate
    SalesRepListID
    FOB
    ShipDate
    ShipMethodListID
    -{{ FORM_TOTAL }} - {{ SALES_TAX }} AS Subtotal
    ItemSalesTaxListID
    SalesTaxPercentage
    {{ SALES_TAX }} AS SalesTaxTotal
    -{{ FORM_TOTAL }} AS TotalAmount
    CASE WHEN l.open_balance_amt IS NOT NULL THEN -l.open_balance_amt * l.exchange_rate
         WHEN h.is_paid_bool = 1 THEN 0
         ELSE TotalAmount END AS CreditRemaining
    CurrencyListID
    ExchangeRate
    {{ currency_pair('CreditRemaining', cast=[]) }}
    Memo
    CustomerMsgListID
    IsToBePrinted
    IsToBeEmailed
    CustomerSalesTaxCodeListID
    Other
    ClearedType
    DeliveryDate
    IsPaid
    IsSale
    LastAuditableAction
    HasAttachments
{% endcall %}

{{ serial_view('CreditMemoLine', 'abmc_credit_memo') }}

{% call line_view('CreditMemoLine', 'abmc_credit_memo', uses=['i', 'u', 'serials']) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    ItemListID
    Desc
    {{ in_unit(quantity(sales=true, refund='credit memo')) }} AS Quantity
    UnitOfMeasureUnitListID
    {{ UNIT_PRICE }} AS Rate
    RatePercent
    ClassListID
    COALESCE(l.amount_amt, l.amount_qnty) AS Amount
    InventorySiteListID
    InventorySiteLocationListID
    SerialOrLotNumbersList
    ServiceDate
    SalesTaxCodeListID
    Other1
    Other2
    IsPrintItemsInGroup
    {{ group_total('abmc_credit_memo') }} AS TotalAmount
    AccountListID
    BilledDate
    ClearedType
    COGSAmount
    DueDate
    EstimateAmount
    ForeignAmount
    IsGroupEndBool
    IsAppliedDiscount
    IsArAp
    IsBasedOnTimeActivity
    IsDeposited
    IsDiscount
    IsEstimated
    IsGainLoss
    IsInactive
    IsInvoiced
    IsItemFromEstimate
    IsItemFromSalesOrder
    IsManuallyClosed
    IsPaid
    IsPurchase
    IsPurchaseOrder
    IsReceived
    IsSale
    IsSalesOrder
    IsUsesBilledDate
    MarkupAmount
    NomTotalAmount
    OpenBalanceAmout
    OpenQuantity
    PaymentMethodListID
    ReconcileDate
    ReimbursedType
    SalesOrderQuantity
    SiblingAccountListID
    TaxableDiscountAmount
    TransactionDate
    TransactionNameType
    VendorListID
{% endcall %}

{{ inventory_view('CreditMemoLine', 'abmc_credit_memo') }}
