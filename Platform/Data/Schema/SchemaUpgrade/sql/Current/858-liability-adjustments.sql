{# Statements 858 and 859: adjustments of payroll liabilities. #}
{% from 'Macros/Advanced/columns.sql' import amount %}
{% from 'Macros/Advanced/headers.sql' import header_view %}
{% from 'Macros/Advanced/payroll.sql' import payroll_line_view %}

{% call header_view('LiabilityAdjustment', 'es_liability_adjust', can_be_memorized=false) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    EmployeeListID
    TxnDate
    RefNumber
    -{{ amount('l.amount_amt') }} AS Amount
    IsVoided
    IsCondensed
    Memo
    PayrollDate
    PayPeriodBeginDate
    PayPeriodEndDate
    AffectsAccountsType
    CurrencyListID
    ExchangeRate
    HasAttachments
{% endcall %}

{% call payroll_line_view('LiabilityAdjustmentLine', 'es_liability_adjust') %}
    Amount
    {{ amount('l.calculated_amt') }} AS CalculatedAmount
    Memo
    ClassListID
    PayrollItemListID
    PayrollItemType
    ClearedType
    EmployeeListID
    CurrencyListID
    ExchangeRate
    ForeignAmount
    HoursWorkedTime
    IncomeSubjectToTaxAmount
    IsGainLoss
    IsHasPayitem
    PayrollDate
    {{ amount('l.rate_amt') }} AS RateAmount
    RatePercent
    ReconcileDate
    BillableStatus
    SiblingAccountListID
    TipsWageBaseAmount
    TransactionDate
    TransactionNameType
    WageBaseAmount
    WorkersCompCodeRateAmount
    l.is_no_post_bool AS IsNoPost
{% endcall %}
