{# Statement 915: payroll totals for the year to date. This view alone gives its times as seconds. #}
{% from 'Macros/Advanced/columns.sql' import amount, id, select %}
{% from 'Macros/Advanced/payroll.sql' import payroll_item_type %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_YTDAdjustment AS
{% call select() %}
    y.payroll_ytd_id AS TxnID
    DATEDIFF(second, '1970/01/01', CAST(y.db_created_tms AS DATETIME)) AS TimeCreated
    DATEDIFF(second, '1970/01/01', CAST(y.db_modified_tms AS DATETIME)) AS TimeModified
    y.ytd_type AS YTDType
    {{ id('y.employee_id') }} AS EmployeeListID
    {{ id('y.payroll_item_id') }} AS PayrollItemListID
    {{ payroll_item_type('p') }} AS PayrollItemType
    {{ amount('y.amount_amt') }} AS Amount
    y.period_begin_date AS PayPeriodBeginDate
    y.period_end_date AS PayPeriodEndDate
    y.period_type AS PeriodType
    y.period_index AS PeriodIndex
    y.period_year AS PeriodYear
    y.tax_table_version AS TaxTableVersion
    y.income_subject_to_tax_amt AS IncomeSubjectToTaxAmount
    y.wage_base_amt AS WageBaseAmount
    y.tips_wage_base_amt AS TipsWageBaseAmount
{% endcall %}
  FROM ZVAdminGroup.es_payroll_ytd AS y
  LEFT OUTER JOIN ZVAdminGroup.es_payroll_item AS p ON p.payroll_item_id = y.payroll_item_id;
go
