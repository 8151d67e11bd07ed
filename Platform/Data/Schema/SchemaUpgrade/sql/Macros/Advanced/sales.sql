{# What the advanced-reporting line views of invoices, sales orders and sales receipts share. #}
{% from 'Macros/Advanced/columns.sql' import in_unit, numeric %}
{% from 'Macros/Advanced/lines.sql' import LINE_COLUMNS, group_total, inventory_view, line_view, quantity,
    serial_view %}

{# The lines of a sale are stored as credits, and shown positive. #}
{% set SALES_COLUMNS = dict(LINE_COLUMNS) %}
{% for name in ['COGSAmount', 'EstimateAmount', 'ForeignAmount', 'NomTotalAmount', 'OpenBalanceAmount',
                'OpenQuantity'] %}
    {% do SALES_COLUMNS.update({name: '-' ~ LINE_COLUMNS[name]}) %}
{% endfor %}
{% do SALES_COLUMNS.update(
    Amount='-COALESCE(l.amount_amt, l.amount_qnty)',
    Quantity=numeric(in_unit('-' ~ quantity(sales=true)))) %}

{# Three statements: the serial numbers, the lines and the inventory records of invoices or sales receipts. #}
{% macro sale_line_views(name, tables) %}
{% set is_invoice = tables == 'abmc_invoice' %}
{{ serial_view(name, tables) }}
{% call line_view(name, tables, uses=['i', 'u', 'serials'], standard=SALES_COLUMNS) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    ItemListID
    {{ 'COALESCE(l.memo, i.description)' if is_invoice else 'l.memo' }} AS Desc
    Quantity
    UnitOfMeasureUnitListID
    Rate
    RatePercent
    ClassListID
    {{ numeric(SALES_COLUMNS.Amount) if is_invoice else SALES_COLUMNS.Amount }} AS Amount
    InventorySiteListID
    InventorySiteLocationListID
    SerialOrLotNumbersList
    ServiceDate
    SalesTaxCodeListID
    Other1
    Other2
    IsPrintItemsInGroup
    {{ group_total(tables) }} AS TotalAmount
{% if is_invoice %}
    AccountListID
    ClearedType
    COGSAmount
    BilledDate
{% else %}
    ClearedType
    AccountListID
    BilledDate
    COGSAmount
{% endif %}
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
    IsSalesOrder
    IsTransTax
    IsUsesBilledDate
    MarkupAmount
    IsManuallyClosed
    NomTotalAmount
    OpenBalanceAmount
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
    PriceRuleNoteID
    BaseUnitPrice
{% endcall %}
{{ inventory_view(name, tables) }}
{% endmacro %}
