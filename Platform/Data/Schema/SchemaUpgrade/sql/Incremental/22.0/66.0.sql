{# UK payroll: additional paternity pay, amounts with decimals, and statutory-pay events. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

/* The UK payroll fields of updates R3 and R4.
   International files have them already. */
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD ASPP_current_days_paid SMALLINT NULL;
go

{% for table, column in [
    ('es_liability_adjust_header', 'ni_earnings'),
    ('es_liability_adjust_header', 'ni_LEL_wage_base'),
    ('es_liability_adjust_header', 'ni_LEL_contribution'),
    ('es_liability_adjust_header', 'ni_UAP_Amount'),
    ('es_paycheck_header', 'ni_earnings'),
    ('es_paycheck_header', 'gross_pay'),
    ('es_paycheck_header', 'gross_pay_to_date'),
    ('es_paycheck_header', 'pay_adjust_to_date'),
    ('es_paycheck_header', 'tax_due_to_date'),
    ('es_paycheck_header', 'regulatory_limit'),
    ('es_paycheck_header', 'tax_deducted'),
    ('es_paycheck_header', 'ni_LEL_wage_base'),
    ('es_paycheck_header', 'ni_LEL_contribution'),
    ('es_paycheck_header', 'ni_UAP_Amount'),
] %}
ALTER TABLE ZVAdminGroup.{{ table }} MODIFY {{ column }} NUMERIC(20,5) NULL;
go
{% endfor %}

-- The statutory-pay events of employees.
CREATE TABLE ZVAdminGroup.es_employee_sxp_event (
    id                               VARCHAR(17)   NOT NULL DEFAULT '',
    employee_id                      INTEGER       NOT NULL DEFAULT 0,
    type                             VARCHAR(50)   NOT NULL DEFAULT '',
    start_date                       DATE          NULL,
    end_date                         DATE          NULL,
    stop_date                        DATE          NULL,
    num_days_paid                    INTEGER       NOT NULL DEFAULT 0,
    average_earnings_override_amount NUMERIC(20,5) NULL,
    num_overlapping_paychecks        INTEGER       NOT NULL DEFAULT 0,
    has_ended                        BIT           NOT NULL DEFAULT 0,
    prev_info_first_day_paid         DATE          NULL,
    prev_info_last_day_paid          DATE          NULL,
    prev_info_has_part_week_payments BIT           NOT NULL DEFAULT 0,
    prev_info_num_kit_days_taken     INTEGER       NOT NULL DEFAULT 0,
    aspp_expected_week_of_childbirth DATE          NULL,
    aspp_match_notification_date     DATE          NULL,
    aspp_child_arrival_date          DATE          NULL,
    aspp_partner_sxp_start_date      DATE          NULL,
    aspp_partner_sxp_end_date        DATE          NULL,
    aspp_partner_sxp_stop_reason     INTEGER       NOT NULL DEFAULT 0,
    aspp_partner_return_to_work_date DATE          NULL,
    aspp_partner_death_date          DATE          NULL,
    PRIMARY KEY (id)
);
go
{{ comment_area('es_employee_sxp_event', 'SXP') }}
{{ grant_table_listed('es_employee_sxp_event') }}

CREATE TABLE ZVAdminGroup.es_employee_sxp_event_working_day (
    id           VARCHAR(17) NOT NULL DEFAULT '',
    sxp_event_id VARCHAR(17) NOT NULL DEFAULT '',
    the_date     DATE        NOT NULL DEFAULT CURRENT TIMESTAMP,
    type         VARCHAR(50) NULL,
    PRIMARY KEY (id)
);
go
{{ comment_area('es_employee_sxp_event_working_day', 'SXW') }}
{{ grant_table_listed('es_employee_sxp_event_working_day') }}
