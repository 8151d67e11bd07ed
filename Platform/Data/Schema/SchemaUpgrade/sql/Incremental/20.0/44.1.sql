{# Gives four payroll tables the column order of the template file. #}
{% from 'Macros/tables.sql' import foreign_key %}
{% from 'Macros/reorder_columns.sql' import rebuild, reorder_procedure %}

{% call reorder_procedure('ReorderColumns') %}
{% call rebuild('es_form', 'form_id', 'PRL', done='Done Reordering es_forms',
                keys=[foreign_key('es_form', 'form_template_id', 'es_form_template')]) %}
    form_id           INTEGER       NOT NULL DEFAULT AUTOINCREMENT
    form_template_id  INTEGER       NOT NULL
    bitfields         INTEGER       NOT NULL DEFAULT 0
    efp_server_id     INTEGER       NULL
    period_begin_date DATE          NULL
    period_end_date   DATE          NULL
    period_due_date   DATE          NULL
    submit_method     VARCHAR(32)   NULL
    description       VARCHAR(256)  NULL
    tax_file_name     VARCHAR(512)  NULL
    pdf_file_name     VARCHAR(512)  NULL
    form_abm_id       VARCHAR(17)   NOT NULL
    efp_filing_status VARCHAR(32)   NULL
    confirmation_code VARCHAR(17)   NULL
    other             VARCHAR(1024) NULL
    db_modified_tms   TIMESTAMP     NOT NULL
    db_created_tms    TIMESTAMP     NOT NULL
    company_id        INTEGER       NULL
{% endcall %}

{% call rebuild('es_pay_history', 'pay_history_id', 'PRL') %}
    pay_history_id          INTEGER       NOT NULL DEFAULT AUTOINCREMENT
    payroll_history_type_id SMALLINT      NULL
    confirmation_code       VARCHAR(17)   NULL
    status                  VARCHAR(17)   NULL
    status_message          VARCHAR(255)  NULL
    server_timestamp        TIMESTAMP     NULL
    submit_method           VARCHAR(32)   NULL
    zv_record_number_id     INTEGER       NULL
    rules_ident             VARCHAR(32)   NULL
    error_code              VARCHAR(200)  NULL
    error_message           VARCHAR(2048) NULL
    error_help_text         VARCHAR(2048) NULL
    bitfields               INTEGER       NOT NULL DEFAULT 0
    other                   VARCHAR(1024) NULL
    pay_history_abm_id      VARCHAR(17)   NOT NULL
    db_modified_tms         TIMESTAMP     NOT NULL
    db_created_tms          TIMESTAMP     NOT NULL
    company_id              INTEGER       NULL
{% endcall %}

{% call rebuild('es_pay_schedule', 'pay_schedule_id', 'EDL') %}
    pay_schedule_id        INTEGER     NOT NULL
    name                   VARCHAR(32) NOT NULL
    frequency_type         SMALLINT    NULL
    next_logical_pay_date  DATE        NULL
    pay_period_end_date    DATE        NULL
    day1                   SMALLINT    NULL
    day2                   SMALLINT    NULL
    is_active_bool         BIT         NOT NULL
    pay_schedule_abm_id    VARCHAR(17) NOT NULL
    db_created_tms         TIMESTAMP   NOT NULL
    db_modified_tms        TIMESTAMP   NOT NULL
    company_id             INTEGER     NULL
    is_hidden_bool         BIT         NOT NULL DEFAULT 0
    is_deleted_bool        BIT         NOT NULL DEFAULT 0
    is_delete_pending_bool BIT         NOT NULL DEFAULT 0
    modtimestamp_tms       INTEGER     NULL
    timestamp_tms          INTEGER     NULL
{% endcall %}

{% call rebuild('es_payment_template', 'payment_template_id', 'EDL') %}
    payment_template_id       INTEGER       NOT NULL
    rules_payment_template_id VARCHAR(32)   NULL
    rules_frequency_id        VARCHAR(32)   NULL
    rules_submit_method_id    VARCHAR(32)   NULL
    name                      VARCHAR(51)   NULL
    vendor_id                 INTEGER       NULL
    agency_account_number     VARCHAR(21)   NULL
    payment_template_type     SMALLINT      NULL
    user_frequency_type       SMALLINT      NULL
    user_schedule_num         INTEGER       NULL
    user_schedule_date        DATE          NULL
    is_hidden_bool            BIT           NOT NULL DEFAULT 0
    is_deleted_bool           BIT           NOT NULL DEFAULT 0
    is_delete_pending_bool    BIT           NOT NULL DEFAULT 0
    modtimestamp_tms          INTEGER       NULL
    timestamp_tms             INTEGER       NULL
    start_effective_date      DATE          NULL
    end_effective_date        DATE          NULL
    bitfields                 INTEGER       NOT NULL DEFAULT 0
    other                     VARCHAR(1024) NULL
    payment_template_abm_id   VARCHAR(17)   NOT NULL
    db_modified_tms           TIMESTAMP     NOT NULL
    db_created_tms            TIMESTAMP     NOT NULL
    company_id                INTEGER       NULL
    threshold_amount          NUMERIC(20,5) NULL
{% endcall %}
{% endcall %}
