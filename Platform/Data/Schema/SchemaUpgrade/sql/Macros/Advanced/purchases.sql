{# The advanced-reporting line views that several kinds of purchase share. A credit shows its figures negated. #}
{% from 'Macros/Advanced/columns.sql' import amount, in_unit, numeric %}
{% from 'Macros/Advanced/lines.sql' import HAS_ITEM, LINE_COLUMNS, UNIT_PRICE, for_item, line_view, quantity,
    serial_view %}

{# On these forms the memo of an item line is its description. #}
{% set PURCHASE_COLUMNS = dict(LINE_COLUMNS,
    Desc=for_item('l.memo'),
    Memo='CASE WHEN NOT (%s) THEN l.memo END' % HAS_ITEM) %}

{# Two statements: the serial numbers and the lines of bills, item receipts or vendor credits. #}
{% macro bill_line_views(name, kind, credit=false) %}
{% set sign = '-' if credit else '' %}
{{ serial_view(name, 'abmc_bill', kind) }}
{% call line_view(name, 'abmc_bill', uses=['i', 'u', 'serials'], kind=kind, standard=PURCHASE_COLUMNS) %}
    TxnID
    TxnLineID
    AccountListID
    ItemListID
    InventorySiteListID
    InventorySiteLocationListID
    SerialOrLotNumbersList
    Desc
    {{ numeric(in_unit(sign ~ quantity(refund=credit and 'bill'))) }} AS Quantity
    UnitOfMeasureUnitListID
    {{ numeric(UNIT_PRICE) }} AS Cost
    {{ sign }}{{ amount('l.amount_amt') }} AS Amount
    Memo
    CustomerListID
    ClassListID
    TimeCreated
    TimeModified
    TransactionLineOrder
    TaxCodeListID
    BillableStatus
    ClearedType
    {{ sign }}l.cogs_amt AS COGSAmount
    DueDate
    {{ sign }}COALESCE(l.foreign_amount_amt, 0) AS ForeignAmount
    IsGroupEndBool
    IsAppliedDiscount
    IsArAp
    IsDeposited
    IsDiscount
    IsGainLoss
    IsInvoiced
    IsPaid
    IsPurchase
    IsReceived
    IsTransTax
    IsReceipt
    IsSource
    IsManuallyClosed
    {{ sign }}l.open_balance_amt AS OpenBalanceAmount
    {{ sign }}l.open_qnty AS OpenQuantity
    ReconcileDate
    SiblingAccountListID
    TransactionDate
    TransactionNameType
    SalesRepID
{% endcall %}
{% endmacro %}

{# Two statements: the serial numbers and the lines of checks, card charges or card credits. #}
{% macro expense_line_views(name, tables, kind, credit=false) %}
{% set sign = '-' if credit else '' %}
{{ serial_view(name, tables, kind) }}
{% call line_view(name, tables, uses=['i', 'u', 'serials'], kind=kind, standard=PURCHASE_COLUMNS) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    CASE WHEN {{ HAS_ITEM }} THEN 'ItemLine' ELSE 'ExpenseLine' END AS TxnLineType
    AccountListID
    {{ sign }}{{ amount('l.amount_amt') }} AS Amount
    Memo
    CustomerListID
    ClassListID
    BillableStatus
    ItemListID
    InventorySiteListID
    InventorySiteLocationListID
    SerialOrLotNumbersList
    Desc
    {{ for_item(numeric(in_unit(sign ~ quantity(refund=credit and 'card')))) }} AS Quantity
    UnitOfMeasureUnitListID
    {{ for_item(numeric(UNIT_PRICE)) }} AS Cost
    BankAccountType
    BankRefName
    ClearedType
    COGSAmount
    DueDate
    EmployeeListID
    ExchangeRate
    {{ sign }}l.foreign_amount_amt AS ForeignAmount
    IsGroupEndBool
    IsAppliedDiscount
    IsArAp
    l.is_based_on_time_act_bool AS IsBasedOnTimeActivity
    IsDeposited
    IsDiscount
    IsGainLoss
    IsInvoiced
    {{ 'IsManuallyClosed' if tables == 'abmc_check' }}
    IsPaid
    IsPurchase
    IsReceipt
    IsReceived
    IsTransTax
    OpenBalanceAmout
    OpenQuantity
    OtherListID
    ReconcileDate
    SiblingAccountListID
    TaxCodeListID
    TransactionDate
    TransactionNameType
    VendorListID
    SalesRepID
    CAST(CASE WHEN l.open_balance_amt IS NOT NULL THEN l.open_balance_amt * l.exchange_rate
              WHEN l.is_paid_bool = 1 THEN 0
              ELSE Amount END AS NUMERIC(20,5)) AS BalanceRemaining
{% endcall %}
{% endmacro %}
