{# The table of payroll year-to-date amounts. Steps 75.13 and 75.16 use this macro, so its output must never change. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area, grant_table_listed %}

{# Six statements. #}
{% macro create_payroll_ytd(amount_column) %}
CREATE TABLE ZVAdminGroup.es_payroll_ytd (
    payroll_ytd_id            INTEGER       NOT NULL DEFAULT AUTOINCREMENT,
    ytd_type                  VARCHAR(16)   NOT NULL,
    employee_id               INTEGER       NULL,
    payroll_item_id           INTEGER       NOT NULL,
    period_type               VARCHAR(16)   NOT NULL,
    period_index              INTEGER       NULL,
    period_begin_date         DATE          NOT NULL,
    period_end_date           DATE          NOT NULL,
    period_year               INTEGER       NOT NULL,
    tax_table_version         INTEGER       NULL,
    income_subject_to_tax_amt NUMERIC(20,5) NOT NULL,
    wage_base_amt             NUMERIC(20,5) NOT NULL,
    tips_wage_base_amt        NUMERIC(20,5) NOT NULL,
    {{ amount_column }}       NUMERIC(20,5) NOT NULL,
    payroll_ytd_abm_id        VARCHAR(17)   NOT NULL,
    company_id                INTEGER       NULL,
    db_created_tms            TIMESTAMP     NOT NULL,
    db_modified_tms           TIMESTAMP     NOT NULL,
    PRIMARY KEY (payroll_ytd_id)
);
go
{{ add_foreign_key('es_payroll_ytd', 'employee_id', 'es_employee', name='es_payroll_ytd_employee_id', not_null=true) }}
{{ add_foreign_key('es_payroll_ytd', 'payroll_item_id', 'es_payroll_item',
                   name='es_payroll_ytd_payroll_item_id', not_null=true) }}
{{ comment_area('es_payroll_ytd', 'PRL') }}
{{ grant_table_listed('es_payroll_ytd') }}
{% endmacro %}
