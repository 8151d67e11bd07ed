{# Statements 801 and 802: employees and their wages. The birth date is stored encrypted and is left out. #}
{% from 'Macros/Advanced/columns.sql' import decode, select %}
{% from 'Macros/Advanced/lists.sql' import LIST_COLUMNS, first_note_join, list_view %}
{% from 'Macros/Advanced/payroll.sql' import WAGE_TYPES %}
{% from 'Macros/report_views.sql' import live %}

{# Six columns for sick or vacation time. #}
{% macro paid_leave(kind) %}
{% set stored = kind | lower %}
    pay.{{ stored }}_accrued_time AS {{ kind }}HoursHoursAvailable
    {{ decode('pay.%s_accrual_type' % stored, {
        1: 'BeginningOfYear', 2: 'EveryHourOnPaycheck', 3: 'EveryPaycheck'}, 'None') }} AS {{ kind }}HoursAccrualPeriod
    pay.{{ stored }}_hours_rate_time AS {{ kind }}HoursHoursAccrued
    pay.{{ stored }}_limit_time AS {{ kind }}HoursMaximumHours
    pay.clear_{{ stored }}_time_bool AS {{ kind }}HoursIsResettingHoursEachNewYear
    pay.{{ stored }}_used_time AS {{ kind }}HoursHoursUsed
{% endmacro %}

{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.es_employee AS person ON person.employee_id = e.employee_id
  LEFT OUTER JOIN ZVAdminGroup.es_employee_hr AS hr ON hr.employee_id = e.employee_id
  LEFT OUTER JOIN ZVAdminGroup.es_employee_payroll AS pay ON pay.employee_id = e.employee_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_contacts AS c ON c.name_id = e.employee_id AND c.expired_date IS NULL
{{ first_note_join('employee_id') }}
{% endset %}
{% call list_view('Employee', 'abmc_employee', 'employee_id', joins) %}
    Name
    IsActive
    c.expired_date AS expired_date
    Salutation
    FirstName
    MiddleName
    LastName
    Initials
    hr.job_title AS JobTitle
    CompanyName
    Title
    {# The first address line holds the name to print. #}
    c.address_line2 AS EmployeeAddressAddr1
    c.address_line3 AS EmployeeAddressAddr2
    c.address_line4 AS EmployeeAddressAddr3
    c.address_line5 AS EmployeeAddressAddr4
    c.city AS EmployeeAddressCity
    c.state AS EmployeeAddressState
    c.postal_code AS EmployeeAddressPostalCode
    c.country AS EmployeeAddressCountry
    c.address_line1 AS PrintAs
    Phone
    Mobile
    Pager
    PagerPIN
    AltPhone
    Fax
    Email
    {{ decode('e.employee_type', {0: 'Regular', 1: 'Officer', 2: 'Statutory', 3: 'Owner'}, 'None') }} AS EmployeeType
    {{ decode('person.gender_type', {1: 'Female', 2: 'Male'}, 'None') }} AS Gender
    DATEFORMAT(person.hire_date, 'yyyy-mm-dd') AS HiredDate
    DATEFORMAT(person.release_date, 'yyyy-mm-dd') AS ReleasedDate
    AccountNumber
    note.data_fld AS Notes
    {{ decode('pay.time_card_type', {
        0: 'NotSet', 1: 'UseTimeData', 2: 'DoNotUseTimeData'}, 'None') }} AS UseTimeDataToCreatePaychecks
    {{ paid_leave('Sick') }}
    COALESCE(pay.sick_accrue_after_date, person.hire_date) AS SickHoursAccrualStartDate
    {{ paid_leave('Vacation') }}
    HasAttachments
    COALESCE(pay.vacation_accrue_after_date, person.hire_date) AS VacationHoursAccrualStartDate
{% endcall %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_EmployeeEarnings AS
{% call select(LIST_COLUMNS) %}
    e.employee_id AS ListID
    p.payroll_item_id AS PayrollItemWageListID
    p.name AS PayrollItemWageFullName
    wage.default_rate_amt AS Rate
    wage.default_rate_pct AS RatePercent
    Name
    IsActive
{% endcall %}
  FROM ZVAdminGroup.es_employee_payroll_item AS wage
  JOIN ZVAdminGroup.es_employee AS person ON person.employee_abm_id = wage.employee_abm_id
  JOIN ZVAdminGroup.abmc_employee AS e ON e.employee_id = person.employee_id
  JOIN ZVAdminGroup.es_payroll_item AS p ON p.payroll_item_id = wage.payroll_item_id
 WHERE p.type IN ({{ WAGE_TYPES }}) AND {{ live('e') }}
 ORDER BY ListID;
go
