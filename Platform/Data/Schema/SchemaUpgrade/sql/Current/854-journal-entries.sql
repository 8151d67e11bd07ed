{# Statements 854 to 856: journal entries. The source line is a line like the others, and amounts have no sign. #}
{% from 'Macros/Advanced/columns.sql' import amount, divide %}
{% from 'Macros/Advanced/headers.sql' import header_view %}
{% from 'Macros/Advanced/lines.sql' import inventory_view, line_view %}

{% call header_view('JournalEntry', 'abmc_general_journal') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    TxnDate
    RefNumber
    l.is_adjustment_bool AS IsAdjustment
    h.is_home_currency_adjustment_bool AS IsHomeCurrencyAdjustment
    h.is_shown_in_home_currency_bool AS IsAmountsEnteredInHomeCurrency
    CurrencyListID
    ExchangeRate
    CustomerListID
    EmployeeListID
    IsCondensed
    LastAuditableAction
    Memo
    OtherListID
    TransactionNameType
    HasAttachments
    VendorListID
{% endcall %}

{% call line_view('JournalEntryLine', 'abmc_general_journal', with_source=true) %}
    TxnID
    CASE WHEN l.amount_amt < 0 THEN 'Credit' ELSE 'Debit' END AS TxnLineType
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    AccountListID
    {{ amount('ABS(l.amount_amt)') }} AS Amount
    Memo
    ClassListID
    BillableStatus
    ClearedType
    COGSAmount
    CurrencyListID
    ExchangeRate
    {{ amount('ABS(l.foreign_amount_amt)') }} AS ForeignAmount
    IsGroupEndBool
    l.is_adjustment_bool AS IsAdjustment
    IsAppliedDiscount
    IsArAp
    l.is_begin_balance_bool AS IsBeginBalance
    IsDeposited
    IsDiscount
    IsGainLoss
    IsPaid
    ItemListID
    {{ amount('ABS(l.open_balance_amt)') }} AS OpenBalanceAmout
    ReconcileDate
    SiblingAccountListID
    InventorySiteListID
    TransactionDate
    TransactionNameType
    UnitOfMeasureUnitListID
    l.lineitem_name_type AS LineitemNameType
    CustomerListID
    VendorListID
    EmployeeListID
    OtherListID
    CAST(CASE WHEN l.open_balance_amt IS NOT NULL THEN OpenBalanceAmout
              WHEN l.is_paid_bool = 1 THEN 0
              ELSE {{ divide('Amount', 'l.exchange_rate') }} END AS NUMERIC(20,5)) AS BalanceRemaining
{% endcall %}

{{ inventory_view('JournalEntryLine', 'abmc_general_journal') }}
