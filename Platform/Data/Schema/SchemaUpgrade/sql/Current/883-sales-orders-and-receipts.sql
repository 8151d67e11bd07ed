{# Statements 883 to 889: sales orders and sales receipts. #}
{% from 'Macros/Advanced/columns.sql' import address, amount, id, in_unit %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import group_total, line_view, quantity, serial_view %}
{% from 'Macros/Advanced/sales.sql' import SALES_COLUMNS, sale_line_views %}

{% call header_view('SalesOrder', 'abmc_sales_order', uses=['c', 's', 'tax']) %}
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
    PONumber
    TermsListID
    l.due_date AS DueDate
    SalesRepListID
    FOB
    ShipDate
    ShipMethodListID
    Subtotal
    ItemSalesTaxListID
    SalesTaxPercentage
    SalesTaxTotal
    TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount') }}
    IsManuallyClosed
    CASE WHEN l.is_manually_closed_bool = 1 THEN 0 ELSE l.is_invoiced_bool END AS IsFullyInvoiced
    Memo
    CustomerMsgListID
    IsToBePrinted
    IsToBeEmailed
    CustomerSalesTaxCodeListID
    Other
    ClearedType
    IsPaid
    IsSale
    LastAuditableAction
    HasAttachments
    {{ id('l.account_id') }} AS DebitAccountListID
{% endcall %}

{{ serial_view('SalesOrderLine', 'abmc_sales_order') }}

{% call line_view('SalesOrderLine', 'abmc_sales_order', uses=['i', 'u', 'serials'], standard=SALES_COLUMNS) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    ItemListID
    Desc
    Quantity
    UnitOfMeasureUnitListID
    Rate
    RatePercent
    ClassListID
    Amount
    InventorySiteListID
    InventorySiteLocationListID
    SerialOrLotNumbersList
    SalesTaxCodeListID
    {# Both quantities are stored negative: what is invoiced is what was ordered less what is still open. #}
    {{ amount(in_unit('-(%s - l.open_qnty)' % quantity(sales=true))) }} AS Invoiced
    IsManuallyClosed
    Other1
    Other2
    IsPrintItemsInGroup
    {{ group_total('abmc_sales_order') }} AS TotalAmount
    AccountListID
    BilledDate
    ClearedType
    l.cogs_amt AS COGSAmount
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
    IsPaid
    IsPurchase
    IsPurchaseOrder
    IsReceived
    IsSale
    IsUsesBilledDate
    MarkupAmount
    NomTotalAmount
    OpenBalanceAmount
    OpenQuantity
    PaymentMethodListID
    ReconcileDate
    ReimbursedType
    ServiceDate
    SiblingAccountListID
    TaxableDiscountAmount
    TransactionDate
    VendorListID
    PriceRuleNoteID
    BaseUnitPrice
{% endcall %}

{% call header_view('SalesReceipt', 'abmc_sales_receipt', uses=['c', 's', 'tax']) %}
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
    IsPending
    h.po_num AS CheckNumber
    PaymentMethodListID
    l.due_date AS DueDate
    SalesRepListID
    ShipDate
    ShipMethodListID
    FOB
    Subtotal
    ItemSalesTaxListID
    SalesTaxPercentage
    SalesTaxTotal
    TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount') }}
    Memo
    CustomerMsgListID
    IsToBePrinted
    IsToBeEmailed
    CustomerSalesTaxCodeListID
    {{ id('l.account_id') }} AS DepositToAccountListID
    Other
    ClearedType
    DeliveryDate
    IsSale
    LastAuditableAction
    PONumber
    HasAttachments
{% endcall %}

{{ sale_line_views('SalesReceiptLine', 'abmc_sales_receipt') }}
