{# Statements 803 and 804: estimates. #}
{% from 'Macros/Advanced/columns.sql' import address, id, numeric, opposite %}
{% from 'Macros/Advanced/headers.sql' import FORM_TOTAL, SALES_TAX, currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import group_total, line_view %}
{% from 'Macros/Advanced/sales.sql' import SALES_COLUMNS %}

{% call header_view('Estimate', 'abmc_estimate', uses=['c', 's', 'tax']) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    CustomerListID
    ClassListID
    TxnDate
    RefNumber
    {{ address('BillAddress', 'c.') }}
    {{ address('ShipAddress', 's.') }}
    {{ opposite('l.is_inactive_bool') }} AS IsActive
    PONumber
    TermsListID
    DueDate
    SalesRepListID
    FOB
    Subtotal
    ItemSalesTaxListID
    SalesTaxPercentage
    {{ SALES_TAX }} AS SalesTaxTotal
    {{ FORM_TOTAL }} AS TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount') }}
    Memo
    CustomerMsgListID
    IsToBeEmailed
    CustomerSalesTaxCodeListID
    Other
    ClearedType
    DeliveryDate
    IsFinanceCharge
    IsSale
    LastAuditableAction
    ShipDate
    HasAttachments
    {{ id('l.account_id') }} AS DebitAccountListID
{% endcall %}

{% call line_view('EstimateLine', 'abmc_estimate', uses=['i', 'u']) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    ItemListID
    COALESCE(l.memo, i.description) AS Desc
    {{ SALES_COLUMNS.Quantity }} AS Quantity
    UnitOfMeasureUnitListID
    Rate
    RatePercent
    ClassListID
    {{ numeric(SALES_COLUMNS.Amount) }} AS Amount
    InventorySiteListID
    InventorySiteLocationListID
    SalesTaxCodeListID
    COALESCE(l.markup_amt, l.markup_amt_qnty) AS MarkupRate
    l.markup_amt_pct AS MarkupRatePercent
    Other1
    Other2
    IsPrintItemsInGroup
    {{ group_total('abmc_estimate') }} AS TotalAmount
    AccountListID
    BilledDate
    COGSAmount
    DueDate
    {{ numeric(SALES_COLUMNS.EstimateAmount) }} AS EstimateAmount
    {{ numeric(SALES_COLUMNS.ForeignAmount) }} AS ForeignAmount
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
    IsPaid
    IsPurchase
    IsPurchaseOrder
    IsReceived
    IsSale
    IsSalesOrder
    IsTransTax
    IsUsesBilledDate
    IsManuallyClosed
    -l.nom_total_amt AS NomTotalAmount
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
    ServiceDate
    PriceRuleNoteID
    BaseUnitPrice
{% endcall %}
