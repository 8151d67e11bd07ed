{# What the advanced-reporting views of payroll share. Payroll transactions cannot be memorized. #}
{% from 'Macros/Advanced/columns.sql' import amount, decode, define, numeric %}
{% from 'Macros/Advanced/lines.sql' import BILLABLE_STATUS, LINE_COLUMNS, line_view %}

{% set WAGE_TYPES = '0, 1, 2, 12' %}

{# Salaries (0) and hourly wages (1) are named by what they pay for. #}
{% set PAYROLL_ITEM_TYPES = {
    2: 'Commission', 3: 'Addition', 4: 'Deduction', 5: 'Company', 6: 'FedTax', 7: 'StateTax', 8: 'SDI', 9: 'SUI',
    10: 'LocalTax', 11: 'DirectDeposit', 12: 'Bonus', 13: 'Custom', 14: 'Wages', 15: 'Liability', 16: 'NonWages',
    17: 'EmpCustom', 18: 'CustomOther', 19: 'SalaryHourly', 20: 'CommBonus', 21: 'Overtime'} %}

{% macro payroll_item_type(item) %}
CASE WHEN {{ item }}.type = 0
     THEN {{ decode(item ~ '.special', {8: 'SalarySick', 9: 'SalaryVacation'}, 'SalaryRegular') }}
     WHEN {{ item }}.type = 1 AND {{ item }}.special = 0 AND {{ item }}.overtime_multiplier_qnty <> 0
     THEN 'HourlyOvertime'
     WHEN {{ item }}.type = 1
     THEN {{ decode(item ~ '.special', {10: 'HourlySick', 11: 'HourlyVacation'}, 'HourlyRegular') }}
     ELSE {{ decode(item ~ '.type', PAYROLL_ITEM_TYPES) }} END
{%- endmacro %}

{% set PAYROLL_COLUMNS = dict(LINE_COLUMNS,
    BillableStatus=BILLABLE_STATUS,
    ForeignAmount=amount('l.foreign_amount_amt'),
    RatePercent=numeric('l.rate_pct')) %}
{% call define(PAYROLL_COLUMNS) %}
    0 AS TxnLineType
    {{ payroll_item_type('p') }} AS PayrollItemType
    l.hours_worked_time AS HoursWorkedTime
    {{ amount('l.income_subject_to_tax_amt') }} AS IncomeSubjectToTaxAmount
    {{ amount('l.tips_wage_base_amt') }} AS TipsWageBaseAmount
    {{ amount('l.wage_base_amt') }} AS WageBaseAmount
    {{ amount('l.workers_comp_code_rate_amt') }} AS WorkersCompCodeRateAmount
{% endcall %}

{# One statement: a line view whose columns also read the line's payroll item p. #}
{% macro payroll_line_view(name, tables, where=none) %}
{% set columns = caller() %}
{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.es_payroll_item AS p ON p.payroll_item_id = l.payroll_item_id
{% endset %}
{% call line_view(name, tables, joins=joins, where=where, standard=PAYROLL_COLUMNS) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    TxnLineType
    AccountListID
    {{ columns }}
{% endcall %}
{% endmacro %}
