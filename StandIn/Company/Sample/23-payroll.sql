-- Sam's payroll records, one week's pay and the tax on it.
{% import 'Macros/sample.sql' as sample %}

INSERT INTO ZVAdminGroup.es_payroll_item
    (payroll_item_id, payroll_item_abm_id, name, type, special, agency_id, expense_account_id, liability_account_id)
VALUES
    (1, 'PAYITEM-00000001', 'Hourly Wage',         1, 0, NULL, 21,   NULL),
    (2, 'PAYITEM-00000002', 'Federal Withholding', 6, 0, 7,    NULL, 10),
    (3, 'PAYITEM-00000003', 'State Unemployment',  9, 0, 7,    21,   10)
go
{{ sample.stamp_lists(['es_payroll_item']) }}

INSERT INTO ZVAdminGroup.es_employee
    (employee_id, employee_abm_id, social_security_num, gender_type, birth_date, hire_date)
VALUES (8, 'NAME-00000000008', '000-00-0008', 2, '1979-06-14', '2005-03-07')
go
INSERT INTO ZVAdminGroup.es_employee_hr (employee_id, job_title, department) VALUES (8, 'Mechanic', 'Workshop')
go
INSERT INTO ZVAdminGroup.es_employee_payroll (employee_id, time_card_type, sick_accrual_type, vacation_accrual_type)
VALUES (8, 1, 1, 3)
go
INSERT INTO ZVAdminGroup.es_employee_payroll_item (employee_abm_id, payroll_item_id, default_rate_amt)
VALUES ('NAME-00000000008', 1, 15)
go
INSERT INTO ZVAdminGroup.es_employee_tax (employee_id) VALUES (8)
go
INSERT INTO ZVAdminGroup.es_direct_deposit (direct_deposit_id, bank_account_num, bank_routing_num)
VALUES ('DEPOSIT-00000001', '0007654321', '000000000')
go

-- Durations are in minutes.
INSERT INTO ZVAdminGroup.abmc_time_activity
    (time_activity_id, time_activity_date, employee_id, job_id, item_id, payroll_item_id, class_id, time_duration,
     billing_status, memo, abm_id, timestamp_tms, modtimestamp_tms, db_created_tms, db_modified_tms)
VALUES (1, '2005-03-08', 8, 2, 1, 1, 2, 480, 0, 'Stripped the courier bikes', 'TIME-00000000001',
        {{ sample.seconds('2005-03-08') }},
        {{ sample.seconds('2005-03-08') }},
        '2005-03-08', '2005-03-08')
go

{% set sam = dict(transaction_name_type=102, lineitem_name_type=102) %}
{% set week = dict(pay_period_begin_date='2005-03-07', pay_period_end_date='2005-03-13') %}

{{ sample.transaction('es_paycheck', 24, '2005-03-15', 20, '103',
    both=dict(employee_id=8, contact_id='CONTACT-00000008', payroll_date='2005-03-15'), each=sam,
    header=dict(week, transaction_view_type=20),
    lines=[dict(account_id=1, amount_amt=-510),
           dict(account_id=21, amount_amt=600, payroll_item_id=1, is_has_payitem_bool=1, rate_amt=15,
                hours_worked_time=2400, year_to_date_amt=600, customer_id=2, item_id=1, class_id=2,
                is_purchase_bool=1),
           dict(account_id=10, amount_amt=-90, payroll_item_id=2, is_has_payitem_bool=1, wage_base_amt=600,
                income_subject_to_tax_amt=600, year_to_date_amt=-90)]) }}

{{ sample.transaction('es_liability_payment', 25, '2005-03-18', 21, '104',
    both=dict(vendor_id=7, contact_id='CONTACT-00000007', payroll_date='2005-03-15'),
    each=dict(transaction_name_type=101, lineitem_name_type=101),
    header=dict(transaction_view_type=21),
    lines=[dict(account_id=1, amount_amt=-90),
           dict(account_id=10, amount_amt=90, payroll_item_id=2, is_has_payitem_bool=1)]) }}

{{ sample.transaction('es_liability_adjust', 26, '2005-03-20', 23, 'L-1',
    both=dict(employee_id=8, payroll_date='2005-03-15'), each=sam,
    header=dict(week, transaction_view_type=23, memo='Unemployment tax left off the paycheck'),
    lines=[dict(account_id=21, amount_amt=12),
           dict(account_id=10, amount_amt=-12, payroll_item_id=3, is_has_payitem_bool=1, rate_pct=2,
                wage_base_amt=600)]) }}
