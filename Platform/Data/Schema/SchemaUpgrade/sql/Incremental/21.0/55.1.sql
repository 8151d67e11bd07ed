{# Gives the paycheck tables, the liability adjustment lines, the time activities and the domain states the column
   order of the template file. #}
{% from 'Macros/tables.sql' import foreign_key %}
{% from 'Macros/reorder_columns.sql' import rebuild, reorder_procedure %}

{% macro index(table, suffix, columns=none) %}
CREATE INDEX idx_{{ table }}_{{ suffix }} ON ZVAdminGroup.{{ table }} ({{ columns or suffix ~ ' ASC' }});
{%- endmacro %}

{% macro external_ident_index(table) %}
CREATE UNIQUE INDEX idx_unique_{{ table }}_external_ident ON ZVAdminGroup.{{ table }} (external_ident ASC) IN "system";
{%- endmacro %}

{% macro line_indexes(table) %}
{{ index(table, 'comp_1', 'is_source_bool DESC, account_id DESC, transaction_date DESC, transaction_view_type DESC') }}
{{ index(table, 'doc_num') }}
{{ index(table, 'doc_num_numericpart') }}
{{ index(table, 'payroll_date') }}
{{ index(table, 'sibling_account_id') }}
{{ index(table, 'transaction_date') }}
{{ index(table, 'transaction_view', 'transaction_view_type ASC') }}
{%- endmacro %}

{% call reorder_procedure('ReorderColumns2') %}
{% set table = 'es_paycheck_lineitem' %}
{% call rebuild(table, 'target_id', 'TXN', complete_only=true, header='es_paycheck_header',
                keys=[foreign_key('es_paycheck_header', 'target_id', table),
                      foreign_key(table, 'currency_id', 'abmc_currency'),
                      foreign_key(table, 'account_id', 'abmc_account_user'),
                      foreign_key(table, 'class_id', 'abmc_class'),
                      foreign_key(table, 'customer_id', 'abmc_customer_user'),
                      foreign_key(table, 'employee_id', 'abmc_employee'),
                      foreign_key(table, 'item_id', 'abmc_item_user'),
                      foreign_key(table, 'payroll_item_id', 'es_payroll_item'),
                      foreign_key(table, 'transaction_id', 'es_paycheck_header')],
                indexes=[line_indexes(table)]) %}
    target_id                  INTEGER       NOT NULL
    transaction_id             INTEGER       NOT NULL
    account_id                 INTEGER       NULL
    transaction_date           DATE          NULL
    transaction_view_type      SMALLINT      NULL
    item_id                    INTEGER       NULL
    customer_id                INTEGER       NULL
    employee_id                INTEGER       NULL
    next_target_id             INTEGER       NULL
    payroll_item_id            INTEGER       NULL
    workers_comp_code_id       INTEGER       NULL
    direct_deposit_id          VARCHAR(17)   NULL
    class_id                   INTEGER       NULL
    sibling_account_id         INTEGER       NULL
    contact_id                 VARCHAR(17)   NULL
    company_id                 INTEGER       NULL
    write_count                INTEGER       NULL
    timestamp_tms              INTEGER       NULL
    modtimestamp_tms           INTEGER       NULL
    last_edit_by               INTEGER       NULL
    is_source_bool             BIT           NOT NULL
    is_split_bool              BIT           NOT NULL
    is_prorated_bool           BIT           NOT NULL
    is_has_payitem_bool        BIT           NOT NULL
    is_purchase_bool           BIT           NOT NULL
    doc_num                    VARCHAR(21)   NULL
    doc_num_numericpart        VARCHAR(21)   NULL
    cleared_type               SMALLINT      NULL
    reimbursed_type            SMALLINT      NULL
    transaction_name_type      SMALLINT      NULL
    lineitem_name_type         SMALLINT      NULL
    payroll_date               DATE          NULL
    rate_pct                   NUMERIC(20,5) NULL
    rate_amt                   NUMERIC(20,5) NULL
    rate_qnty                  NUMERIC(20,5) NULL
    amount_amt                 NUMERIC(20,5) NULL
    amount_qnty                NUMERIC(20,5) NULL
    calculated_amt             NUMERIC(20,5) NULL
    calculated_qnty            NUMERIC(20,5) NULL
    is_overridden_bool         BIT           NOT NULL
    is_groupend_row_bool       BIT           NOT NULL
    year_to_date_amt           NUMERIC(20,5) NULL
    year_to_date_qnty          NUMERIC(20,5) NULL
    company_paid_attrib_type   SMALLINT      NULL
    wage_base_amt              NUMERIC(20,5) NULL
    income_subject_to_tax_amt  NUMERIC(20,5) NULL
    tips_wage_base_amt         NUMERIC(20,5) NULL
    hours_worked_time          NUMERIC(12,0) NULL
    quantity_qnty              NUMERIC(20,5) NULL
    quantity_amt               NUMERIC(20,5) NULL
    workers_comp_code_rate_amt NUMERIC(20,5) NULL
    experience_mod_rate_pct    NUMERIC(20,5) NULL
    reconcile_date             DATE          NULL
    attributes_id              INTEGER       NULL
    oxw_state_type             SMALLINT      NULL DEFAULT 0
    abm_id                     VARCHAR(17)   NOT NULL
    db_created_tms             TIMESTAMP     NOT NULL
    db_modified_tms            TIMESTAMP     NOT NULL
    memo                       VARCHAR(4096) NULL
    currency_id                INTEGER       NULL
    exchange_rate              FLOAT         NOT NULL DEFAULT 1.0
    foreign_amount_amt         NUMERIC(20,5) NULL
    is_gain_loss_target_bool   BIT           NOT NULL DEFAULT 0
    foreign_amount_qnty        NUMERIC(20,5) NULL
    is_no_post_bool            BIT           NOT NULL DEFAULT 0
{% endcall %}

{% set table = 'es_paycheck_header' %}
{% call rebuild(table, 'transaction_id', 'TXN', complete_only=true,
                keys=[foreign_key('es_paycheck_lineitem', 'transaction_id', table),
                      foreign_key(table, 'employee_id', 'abmc_employee'),
                      foreign_key(table, 'target_id', 'es_paycheck_lineitem'),
                      foreign_key(table, 'currency_id', 'abmc_currency')],
                indexes=[external_ident_index(table),
                         index(table, 'memo'),
                         index(table, 'payroll_date'),
                         index(table, 'trans_num'),
                         index(table, 'transaction_date')]) %}
    transaction_id              INTEGER       NOT NULL
    target_id                   INTEGER       NOT NULL
    transaction_date            DATE          NULL
    employee_id                 INTEGER       NULL
    abm_id                      VARCHAR(17)   NOT NULL
    contact_id                  VARCHAR(17)   NULL
    payroll_date                DATE          NULL
    assisted_service_id         INTEGER       NULL
    write_count                 INTEGER       NULL
    timestamp_tms               INTEGER       NULL
    modtimestamp_tms            INTEGER       NULL
    last_edit_by                INTEGER       NULL
    doc_num                     VARCHAR(21)   NULL
    doc_num_numericpart         VARCHAR(21)   NULL
    trans_num                   INTEGER       NULL
    transaction_view_type       SMALLINT      NULL
    is_to_be_printed_bool       BIT           NOT NULL
    is_voided_bool              BIT           NOT NULL
    do_not_accrue_time_bool     BIT           NOT NULL
    is_on_assisted_service_bool BIT           NOT NULL
    is_ever_sent_bool           BIT           NOT NULL
    online_state_type           SMALLINT      NULL
    tax_table_version           INTEGER       NULL
    vacation_accrued_time       NUMERIC(12,0) NULL
    vacation_available_time     NUMERIC(12,0) NULL
    sick_accrued_time           NUMERIC(12,0) NULL
    sick_available_time         NUMERIC(12,0) NULL
    pay_period_begin_date       DATE          NULL
    pay_period_end_date         DATE          NULL
    is_always_track_bool        BIT           NOT NULL
    email                       VARCHAR(1024) NULL
    email_date                  DATE          NULL
    db_modified_tms             TIMESTAMP     NOT NULL
    db_created_tms              TIMESTAMP     NOT NULL
    company_id                  INTEGER       NULL
    memo                        VARCHAR(4096) NULL
    pay_schedule_id             INTEGER       NULL
    last_auditable_action       SMALLINT      NOT NULL DEFAULT 0
    is_sdk_app_bool             BIT           NOT NULL DEFAULT 0
    currency_id                 INTEGER       NULL
    exchange_rate               FLOAT         NOT NULL DEFAULT 1.0
    is_no_post_bool             BIT           NOT NULL DEFAULT 0
    is_gross_up_mode_bool       BIT           NOT NULL DEFAULT 0
    has_attachments_bool        BIT           NOT NULL DEFAULT 0
    external_ident              VARCHAR(65)   NULL
{% endcall %}

{% set table = 'es_liability_adjust_lineitem' %}
{% call rebuild(table, 'target_id', 'TXN', complete_only=true, header='es_liability_adjust_header',
                keys=[foreign_key('es_liability_adjust_header', 'target_id', table),
                      foreign_key(table, 'currency_id', 'abmc_currency'),
                      foreign_key(table, 'account_id', 'abmc_account_user'),
                      foreign_key(table, 'class_id', 'abmc_class'),
                      foreign_key(table, 'employee_id', 'abmc_employee'),
                      foreign_key(table, 'payroll_item_id', 'es_payroll_item'),
                      foreign_key(table, 'transaction_id', 'es_liability_adjust_header')],
                indexes=[line_indexes(table)]) %}
    target_id                  INTEGER       NOT NULL
    transaction_id             INTEGER       NOT NULL
    account_id                 INTEGER       NULL
    transaction_date           DATE          NULL
    transaction_view_type      SMALLINT      NULL
    employee_id                INTEGER       NULL
    next_target_id             INTEGER       NULL
    payroll_item_id            INTEGER       NULL
    workers_comp_code_id       INTEGER       NULL
    sibling_account_id         INTEGER       NULL
    class_id                   INTEGER       NULL
    write_count                INTEGER       NULL
    timestamp_tms              INTEGER       NULL
    modtimestamp_tms           INTEGER       NULL
    last_edit_by               INTEGER       NULL
    reimbursed_type            SMALLINT      NULL
    company_paid_attrib_type   SMALLINT      NULL
    is_no_post_bool            BIT           NOT NULL
    is_source_bool             BIT           NOT NULL
    is_split_bool              BIT           NOT NULL
    is_has_payitem_bool        BIT           NOT NULL
    is_overridden_bool         BIT           NOT NULL
    doc_num                    VARCHAR(21)   NULL
    doc_num_numericpart        VARCHAR(21)   NULL
    cleared_type               SMALLINT      NULL
    trans_num                  INTEGER       NULL
    transaction_name_type      SMALLINT      NULL
    lineitem_name_type         SMALLINT      NULL
    payroll_date               DATE          NULL
    amount_amt                 NUMERIC(20,5) NULL
    wage_base_amt              NUMERIC(20,5) NULL
    income_subject_to_tax_amt  NUMERIC(20,5) NULL
    tips_wage_base_amt         NUMERIC(20,5) NULL
    hours_worked_time          NUMERIC(12,0) NULL
    reconcile_date             DATE          NULL
    calculated_amt             NUMERIC(20,5) NULL
    rate_pct                   NUMERIC(20,5) NULL
    rate_amt                   NUMERIC(20,5) NULL
    workers_comp_code_rate_amt NUMERIC(20,5) NULL
    experience_mod_rate_pct    NUMERIC(20,5) NULL
    abm_id                     VARCHAR(17)   NOT NULL
    db_created_tms             TIMESTAMP     NOT NULL
    db_modified_tms            TIMESTAMP     NOT NULL
    company_id                 INTEGER       NULL
    memo                       VARCHAR(4096) NULL
    currency_id                INTEGER       NULL
    exchange_rate              FLOAT         NOT NULL DEFAULT 1.0
    foreign_amount_amt         NUMERIC(20,5) NULL
    is_gain_loss_target_bool   BIT           NOT NULL DEFAULT 0
{% endcall %}

{% set table = 'abmc_time_activity' %}
{% call rebuild(table, 'time_activity_id', 'TAC', complete_only=true,
                keys=[foreign_key(table, 'class_id', 'abmc_class'),
                      foreign_key(table, 'customer_id', 'abmc_customer_user'),
                      foreign_key(table, 'employee_id', 'es_employee'),
                      foreign_key(table, 'item_id', 'abmc_item_user'),
                      foreign_key(table, 'job_id', 'abmc_customer_user', 'customer_id'),
                      foreign_key(table, 'other_id', 'abmc_other_user'),
                      foreign_key(table, 'payroll_item_id', 'es_payroll_item'),
                      foreign_key(table, 'vendor_id', 'abmc_vendor_user'),
                      foreign_key(table, 'time_sheet_entry_id', 'es_time_sheet_entry')],
                indexes=[external_ident_index(table)]) %}
    time_activity_id              INTEGER       NOT NULL
    time_activity_date            DATE          NOT NULL
    customer_id                   INTEGER       NULL
    vendor_id                     INTEGER       NULL
    employee_id                   INTEGER       NULL
    other_id                      INTEGER       NULL
    job_id                        INTEGER       NULL
    item_id                       INTEGER       NULL
    payroll_item_id               INTEGER       NULL
    class_id                      INTEGER       NULL
    workers_comp_code_id          INTEGER       NULL
    time_duration                 NUMERIC(12,0) NULL
    billing_status                SMALLINT      NULL
    is_transfer_to_payroll_bool   BIT           NOT NULL
    is_imported_bool              BIT           NOT NULL
    is_imported_not_accepted_bool BIT           NOT NULL DEFAULT 0
    abm_id                        VARCHAR(17)   NOT NULL
    Modtimestamp_tms              INTEGER       NOT NULL
    db_modified_tms               TIMESTAMP     NOT NULL
    Timestamp_tms                 INTEGER       NOT NULL
    db_created_tms                TIMESTAMP     NOT NULL
    memo                          VARCHAR(4096) NULL
    company_id                    INTEGER       NOT NULL DEFAULT 0
    time_sheet_entry_id           INTEGER       NULL
    user_duration_override_bool   BIT           NOT NULL DEFAULT 0
    time_bucket_type              INTEGER       NULL
    has_attachments_bool          BIT           NOT NULL DEFAULT 0
    external_ident                VARCHAR(65)   NULL
{% endcall %}

{% call rebuild('abmc_domain_state', 'user_id, domain_name, component_name', 'UIN', complete_only=true) %}
    user_id         INTEGER      NOT NULL
    domain_name     VARCHAR(32)  NOT NULL
    component_name  VARCHAR(32)  NOT NULL
    abm_id          VARCHAR(17)  NOT NULL
    db_modified_tms TIMESTAMP    NOT NULL
    db_created_tms  TIMESTAMP    NOT NULL
    company_id      INTEGER      NOT NULL
    component_data  LONG VARCHAR NULL
{% endcall %}
{% endcall %}
