{# Statements 799 and 800: deposits. #}
{% from 'Macros/Advanced/columns.sql' import amount, decode, divide, id, numeric, select %}
{% from 'Macros/Advanced/headers.sql' import NAME_TYPES, currency_pair, header_view, name_by_type %}
{% from 'Macros/Advanced/lines.sql' import LINE_COLUMNS %}

{% macro if_cash_back(value) %}CASE WHEN back.target_id IS NOT NULL THEN {{ numeric(value) }} END{% endmacro %}

{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_deposit_lineitem AS back
    ON back.transaction_id = h.transaction_id AND back.is_less_cashback_bool = 1
{% endset %}
{% call header_view('Deposit', 'abmc_deposit', joins=joins) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    TxnDate
    {{ id('l.account_id') }} AS DepositToAccountListID
    Memo
    {{ amount('l.amount_amt') }} AS DepositTotal
    CurrencyListID
    ExchangeRate
    {{ currency_pair('DepositTotal') }}
    {{ id('back.target_id') }} AS CashBackTxnLineID
    {{ id('back.account_id') }} AS CashBackAccountListID
    back.memo AS CashBackMemo
    {{ if_cash_back('COALESCE(back.amount_amt, 0)') }} AS CashBackAmount
    {{ if_cash_back(divide('COALESCE(back.amount_amt, 0)', 'h.exchange_rate')) }} AS CashBackAmountInForeignCurrency
    CustomerListID
    RefNumber
    EmployeeListID
    IsPurchase
    LastAuditableAction
    OtherListID
    TransactionNameType
    HasAttachments
    VendorListID
{% endcall %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_DepositLine AS
{% call select(LINE_COLUMNS) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    CASE l.lineitem_name_type {{ name_by_type() }} WHEN 105 THEN 0 END AS EntityListID
    {{ decode('l.lineitem_name_type', dict(NAME_TYPES.items() | list + [(105, 'None')])) }} AS EntityType
    AccountListID
    Memo
    l.doc_num AS CheckNumber
    PaymentMethodListID
    ClassListID
    -{{ amount('l.amount_amt') }} AS Amount
    ClearedType
    CurrencyListID
    ExchangeRate
    -{{ amount('l.foreign_amount_amt') }} AS ForeignAmount
    IsArAp
    IsDeposited
    IsGainLoss
    IsPaid
    OpenBalanceAmount
    ReconcileDate
    ReimbursedType
    SiblingAccountListID
{% endcall %}
  FROM ZVAdminGroup.abmc_deposit_lineitem AS l
  JOIN ZVAdminGroup.abmc_deposit_header AS h ON h.transaction_id = l.transaction_id
 WHERE l.is_memorized_transaction_bool = 0 AND l.is_source_bool = 0 AND l.is_less_cashback_bool = 0;
go
