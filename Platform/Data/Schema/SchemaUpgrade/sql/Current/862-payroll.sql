{# Statements 862 to 868: paychecks, payment methods, payroll items and liability checks. #}
{% from 'Macros/Advanced/columns.sql' import amount, decode, reference %}
{% from 'Macros/Advanced/headers.sql' import header_view %}
{% from 'Macros/Advanced/lists.sql' import list_view %}
{% from 'Macros/Advanced/payroll.sql' import PAYROLL_ITEM_TYPES, WAGE_TYPES, payroll_item_type, payroll_line_view %}
{% from 'Macros/Advanced/purchases.sql' import PURCHASE_COLUMNS %}

{% call header_view('PayCheck', 'es_paycheck', where='h.is_no_post_bool = 0', can_be_memorized=false) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    EmployeeListID
    TxnDate
    RefNumber
    -{{ amount('l.amount_amt') }} AS Amount
    h.email AS Email
    h.email_date AS EmailDate
    h.do_not_accrue_time_bool AS DoNotAccrueTime
    IsVoided
    Memo
    PayPeriodBeginDate
    PayPeriodEndDate
    PayrollDate
    CurrencyListID
    ExchangeRate
    {{ decode('h.pay_period', {
        1: 'Daily', 2: 'Weekly', 3: 'Biweekly', 4: 'Semimonthly', 5: 'Monthly', 6: 'Quarterly',
        7: 'Yearly'}) }} AS PayPeriod
    HasAttachments
{% endcall %}

{% call payroll_line_view('PayCheckLine', 'es_paycheck', where='l.is_no_post_bool = 0') %}
    {{ amount('l.amount_amt, l.amount_qnty') }} AS Amount
    {{ amount('l.calculated_amt, l.calculated_qnty') }} AS CalculatedAmount
    {{ PURCHASE_COLUMNS.Memo }} AS Memo
    CustomerListID
    ClassListID
    ItemListID
    PayrollItemListID
    COALESCE({{ payroll_item_type('p') }},
             CASE WHEN l.is_groupend_row_bool = 1 THEN 'GroupItemEnd' END) AS PayrollItemType
    ClearedType
    EmployeeListID
    CurrencyListID
    ExchangeRate
    ForeignAmount
    IsGroupEndBool
    HoursWorkedTime
    IncomeSubjectToTaxAmount
    IsGainLoss
    IsHasPayitem
    IsPurchase
    PayrollDate
    {{ amount('l.quantity_amt, l.quantity_qnty') }} AS Quantity
    {{ amount('l.rate_amt, l.rate_qnty') }} AS RateAmount
    RatePercent
    ReconcileDate
    BillableStatus
    SiblingAccountListID
    TipsWageBaseAmount
    TransactionDate
    TransactionNameType
    WageBaseAmount
    WorkersCompCodeRateAmount
    {{ amount('l.year_to_date_amt, l.year_to_date_qnty') }} AS YearToDateAmount
{% endcall %}

{% call list_view('PaymentMethod', 'abmc_payment_method', 'payment_method_id') %}
    Name
    IsActive
    {{ decode('e.payment_method_type', {
        0: 'Cash', 1: 'Check', 2: 'American Express', 3: 'Discover', 4: 'MasterCard', 5: 'Visa', 6: 'Other',
        7: 'Other credit card', 8: 'Debit Card', 9: 'Gift Card', 10: 'E-Check'}, '') }} AS PaymentMethodType
{% endcall %}

{% set LIMIT_TYPE = decode('e.limit_type', {1: 'Annual', 2: 'Monthly', 3: 'Permanent'}, 'None') %}

{# This view alone calls type 21 "DirectDeposit" and type 22 "Overtime". #}
{% set non_wage_types = dict(PAYROLL_ITEM_TYPES) %}
{% do non_wage_types.update({21: 'DirectDeposit', 22: 'Overtime'}) %}
{% call list_view('PayrollItemNonWage', 'es_payroll_item', 'payroll_item_id',
                  where='e.type NOT IN (%s)' % WAGE_TYPES) %}
    Name
    IsActive
    {{ decode('e.type', non_wage_types) }} AS NonWageType
    {{ reference('ExpenseAccount', 'account', 'e.expense_account_id') }}
    {{ reference('LiabilityAccount', 'account', 'e.liability_account_id') }}
    {{ LIMIT_TYPE }} AS LimitType
{% endcall %}

{% call list_view('PayrollItemWage', 'es_payroll_item', 'payroll_item_id', where='e.type IN (%s)' % WAGE_TYPES) %}
    Name
    IsActive
    {{ payroll_item_type('e') }} AS WageType
    {{ reference('ExpenseAccount', 'account', 'e.expense_account_id') }}
    {{ LIMIT_TYPE }} AS LimitType
{% endcall %}

{% call header_view('PayrollLiabilityCheck', 'es_liability_payment', can_be_memorized=false) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    OtherListID
    VendorListID
    TxnDate
    RefNumber
    -{{ amount('l.amount_amt') }} AS Amount
    IsVoided
    Memo
    PayrollDate
    h.period_description AS PeriodDescription
    h.settlement_date AS SettlementDate
    h.accrual_period_begin_date AS AccrualPeriodBeginDate
    AffectsAccountsType
    CurrencyListID
    ExchangeRate
    HasAttachments
{% endcall %}

{% call payroll_line_view('PayrollLiabilityCheckLine', 'es_liability_payment') %}
    Amount
    Memo
    CustomerListID
    ClassListID
    PayrollItemListID
    PayrollItemType
    ClearedType
    CurrencyListID
    ExchangeRate
    ForeignAmount
    IsGainLoss
    IsHasPayitem
    IsPaid
    IsPurchase
    PayrollDate
    l.lineitem_name_type AS LineItemNameType
    l.open_balance_amt AS OpenBalance
    ReconcileDate
    BillableStatus
    SiblingAccountListID
    TransactionDate
    TransactionNameType
    VendorListID
{% endcall %}
