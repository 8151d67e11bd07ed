{# Statements 898 to 900: time entries with the rates paid for them, and to-do entries. #}
{% from 'Macros/Advanced/columns.sql' import decode, id, numeric, select %}
{% from 'Macros/Advanced/lists.sql' import LIST_COLUMNS, persons %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TimeTracking AS
{% call select(LIST_COLUMNS) %}
    e.time_activity_id AS TxnID
    TimeCreated
    TimeModified
    e.time_activity_date AS TxnDate
    person.id AS EntityListID
    person.name AS EntityFullName
    person.kind AS EntityTypeName
    {{ id('customer.customer_id') }} AS CustomerListID
    {{ id('item.item_id') }} AS ItemServiceListID
    {{ numeric('COALESCE(wage.default_rate_amt, wage.default_rate_pct, wage.default_rate_qnty)') }} AS Rate
    e.time_duration AS Duration
    {{ id('class.class_id') }} AS ClassListID
    {{ id('p.payroll_item_id') }} AS PayrollItemWageListID
    e.memo AS Notes
    {{ decode('e.billing_status', {0: 'Billable', 1: 'NotBillable', 2: 'HasBeenBilled'}) }} AS BillableStatus
    HasAttachments
{% endcall %}
  FROM ZVAdminGroup.abmc_time_activity AS e
  LEFT OUTER JOIN ({{ persons() | indent(19) }}) AS person
    ON person.id = COALESCE(e.vendor_id, e.employee_id, e.other_id)
  LEFT OUTER JOIN ZVAdminGroup.abmc_customer_user AS customer ON customer.customer_id = e.job_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS item ON item.item_id = e.item_id
  LEFT OUTER JOIN ZVAdminGroup.es_payroll_item AS p ON p.payroll_item_id = e.payroll_item_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_class AS class ON class.class_id = e.class_id
  LEFT OUTER JOIN ZVAdminGroup.es_employee_payroll_item AS wage
    ON wage.payroll_item_id = p.payroll_item_id AND wage.employee_abm_id = person.abm_id;
go

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TimeTrackingHistoricalRates AS
{% call select() %}
    e.time_activity_id AS TxnID
    h.pay_period_begin_date AS PayPeriodBeginDate
    h.pay_period_end_date AS PayPeriodEndDate
    {{ numeric('COALESCE(l.rate_amt, l.rate_pct, l.rate_qnty)') }} AS HistoricalRate
{% endcall %}
  FROM ZVAdminGroup.abmc_time_activity AS e
  JOIN ZVAdminGroup.es_paycheck_header AS h
    ON h.employee_id = e.employee_id AND e.time_activity_date BETWEEN h.pay_period_begin_date AND h.pay_period_end_date
  JOIN ZVAdminGroup.es_paycheck_lineitem AS l
    ON l.transaction_id = h.transaction_id
   AND l.customer_id = e.job_id AND l.item_id = e.item_id AND l.payroll_item_id = e.payroll_item_id
 WHERE h.memo IS NULL OR h.memo NOT LIKE 'VOID%';
go

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_ToDo AS
{% call select(LIST_COLUMNS) %}
    e.todo_id AS ListID
    TimeCreated
    TimeModified
    {{ decode('e.entity_type_id', {0: 'Lead', 1: 'Customer', 2: 'Vendor', 3: 'Employee'}) }} AS EntityType
    CASE WHEN e.entity_type_id BETWEEN 0 AND 3 THEN {{ id('e.alternate_id') }} END AS EntityListID
    CASE e.entity_type_id WHEN 0 THEN d.lead_name
                          WHEN 1 THEN customer.name
                          WHEN 2 THEN vendor.name
                          WHEN 3 THEN employee.name END AS Name
    {{ decode('e.todo_type_id', {
        0: 'Call', 1: 'Fax', 2: 'E-mail', 3: 'Meeting', 4: 'Appointment', 5: 'Task'}) }} AS Type
    {{ decode('e.todo_priority_id', {0: 'High', 1: 'Medium', 2: 'Low'}) }} AS Priority
    e.todo_text AS Notes
    IsActive
    {{ decode('e.is_done_bool', {0: 'In Progress'}, 'Done') }} AS IsDone
    {{ decode('e.todo_status_id', {0: 'Open', 1: 'Complete', 2: 'Suspend'}) }} AS Status
    DATEFORMAT(e.remind_date, 'yyyy/mm/dd HH:NN') AS ReminderDate
{% endcall %}
  FROM ZVAdminGroup.abmc_todo AS e
  {# "No lead" is written as -1, "no name" as 0. #}
  LEFT OUTER JOIN ZVAdminGroup.lm_lead AS d ON d.lead_id = NULLIF(e.alternate_id, -1)
  LEFT OUTER JOIN ZVAdminGroup.abmc_customer_user AS customer ON customer.customer_id = {{ id('e.alternate_id') }}
  LEFT OUTER JOIN ZVAdminGroup.abmc_vendor_user AS vendor ON vendor.vendor_id = {{ id('e.alternate_id') }}
  LEFT OUTER JOIN ZVAdminGroup.abmc_employee AS employee ON employee.employee_id = {{ id('e.alternate_id') }};
go
