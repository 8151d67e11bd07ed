{# The tables that only the Canadian and UK versions had. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

{# Canada and UK #}
CREATE TABLE ZVAdminGroup.abmc_tax_exception_header (
    transaction_id             INTEGER     NOT NULL DEFAULT 0,
    agency_id                  INTEGER     NOT NULL DEFAULT 0,
    transaction_date           DATE        NULL,
    transaction_view_type      SMALLINT    NULL,
    transaction_name_id        INTEGER     NULL,
    doc_num                    VARCHAR(26) NULL,
    transaction_modified_count INTEGER     NULL,
    modtimestamp_tms           INTEGER     NULL,
    abm_id                     VARCHAR(17) NOT NULL DEFAULT '',
    db_created_tms             TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms            TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    company_id                 INTEGER     NULL,
    PRIMARY KEY (transaction_id, agency_id)
);
go
{{ comment_area('abmc_tax_exception_header', 'TEH') }}
{{ grant_table_listed('abmc_tax_exception_header') }}

{# Canada and UK #}
CREATE TABLE ZVAdminGroup.abmc_tax_exception_lineitem (
    target_id         INTEGER       NOT NULL DEFAULT 0,
    agency_id         INTEGER       NOT NULL DEFAULT 0,
    transaction_id    INTEGER       NOT NULL DEFAULT 0,
    account_id        INTEGER       NULL,
    tax_code_id       INTEGER       NULL,
    item_id           INTEGER       NULL,
    filed_date        DATE          NULL,
    is_trans_tax_bool BIT           NOT NULL DEFAULT 0,
    is_source_bool    BIT           NOT NULL DEFAULT 0,
    amount_amt        NUMERIC(20,5) NULL,
    paid_amount_amt   NUMERIC(20,5) NULL,
    abm_id            VARCHAR(17)   NOT NULL DEFAULT '',
    db_created_tms    TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms   TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    company_id        INTEGER       NULL,
    PRIMARY KEY (target_id, agency_id)
);
go
{{ comment_area('abmc_tax_exception_lineitem', 'TEL') }}
{{ grant_table_listed('abmc_tax_exception_lineitem') }}

{# Canada and UK #}
CREATE TABLE ZVAdminGroup.abmc_trw_salestax_return (
    abm_id                VARCHAR(17)   NOT NULL DEFAULT '',
    db_created_tms        TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms       TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    tax_agency_id         INTEGER       NULL,
    tax_start_period_date DATE          NULL,
    tax_end_period_date   DATE          NULL,
    tax_line_id           INTEGER       NULL,
    tax_amount            NUMERIC(20,5) NULL,
    PRIMARY KEY (tax_agency_id, tax_start_period_date, tax_end_period_date, tax_line_id)
);
go
{{ comment_area('abmc_trw_salestax_return', 'TRW') }}
{{ grant_table_listed('abmc_trw_salestax_return') }}

{# Canada #}
CREATE TABLE ZVAdminGroup.es_employee_payroll_vacation_pay_items (
    db_modified_tms TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_created_tms  TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    company_id      INTEGER     NULL,
    abm_id          VARCHAR(17) NOT NULL DEFAULT '',
    employee_id     INTEGER     NOT NULL DEFAULT 0,
    payroll_item_id INTEGER     NOT NULL DEFAULT 0,
    PRIMARY KEY (employee_id, payroll_item_id)
);
go
{{ comment_area('es_employee_payroll_vacation_pay_items', 'VPI') }}
{{ grant_table_listed('es_employee_payroll_vacation_pay_items') }}

{# Canada #}
CREATE TABLE ZVAdminGroup.abmc_ar_debit_card_payment (
    ar_debit_card_payment_id     INTEGER     NOT NULL DEFAULT AUTOINCREMENT,
    debit_card_trans_id          VARCHAR(25) NULL,
    debit_card_number            VARCHAR(26) NULL,
    expiration_date              DATE        NULL,
    payment_type                 SMALLINT    NOT NULL DEFAULT 1,
    payment_status               SMALLINT    NOT NULL DEFAULT 0,
    authorization_code           VARCHAR(7)  NULL,
    previous_debit_card_trans_id VARCHAR(25) NULL,
    client_trans_id              VARCHAR(17) NULL,
    transaction_time_tms         INTEGER     NOT NULL DEFAULT 0,
    result_code                  INTEGER     NOT NULL DEFAULT 0,
    result_message               VARCHAR(61) NULL,
    merchant_account_number      VARCHAR(33) NULL,
    ar_debit_card_payment_abm_id VARCHAR(17) NOT NULL DEFAULT '',
    db_created_tms               TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms              TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    company_id                   INTEGER     NULL,
    transaction_type             SMALLINT    NULL,
    terminal_id                  VARCHAR(9)  NULL,
    debit_card_account_type      SMALLINT    NULL,
    system_trace_number          INTEGER     NULL,
    transaction_time_zone        VARCHAR(6)  NULL,
    response_code                VARCHAR(3)  NULL,
    network_response_code        VARCHAR(3)  NULL,
    pin_pad_result_code          INTEGER     NOT NULL DEFAULT 0,
    recon_batch_id               VARCHAR(10) NULL,
    txn_authorization_stamp_tms  INTEGER     NOT NULL DEFAULT 0,
    PRIMARY KEY (ar_debit_card_payment_id)
);
go
{{ comment_area('abmc_ar_debit_card_payment', 'DCP') }}
{{ grant_table_listed('abmc_ar_debit_card_payment') }}

{# Canada #}
CREATE TABLE ZVAdminGroup.abmc_terminal_info (
    terminal_info_id     INTEGER     NOT NULL DEFAULT AUTOINCREMENT,
    serial_number        VARCHAR(17) NOT NULL DEFAULT '',
    terminal_id          VARCHAR(9)  NOT NULL DEFAULT '',
    terminal_info_abm_id VARCHAR(17) NOT NULL DEFAULT '',
    company_id           INTEGER     NULL,
    PRIMARY KEY (terminal_info_id)
);
go
{{ comment_area('abmc_terminal_info', 'TIF') }}
{{ grant_table_listed('abmc_terminal_info') }}

{# UK #}
CREATE TABLE ZVAdminGroup.I_EFILEPRDATA (
    key_fld   INTEGER          NOT NULL DEFAULT 0,
    rec_num   INTEGER          NOT NULL DEFAULT 0,
    data_size INTEGER          NOT NULL DEFAULT 0,
    data_fld  VARBINARY(32767) NOT NULL DEFAULT 0,
    PRIMARY KEY (key_fld, rec_num)
);
go
{{ grant_table_listed('I_EFILEPRDATA') }}

{# UK #}
CREATE TABLE ZVAdminGroup.I_EFILEP60DATA (
    key_fld   INTEGER          NOT NULL DEFAULT 0,
    rec_num   INTEGER          NOT NULL DEFAULT 0,
    data_size INTEGER          NOT NULL DEFAULT 0,
    data_fld  VARBINARY(32767) NOT NULL DEFAULT 0,
    PRIMARY KEY (key_fld, rec_num)
);
go
{{ grant_table_listed('I_EFILEP60DATA') }}

{# UK #}
CREATE TABLE ZVAdminGroup.es_employer_ser_hist (
    employer_ser_hist_id     INTEGER     NOT NULL DEFAULT AUTOINCREMENT,
    tax_year                 INTEGER     NOT NULL DEFAULT 0,
    ser_status               SMALLINT    NOT NULL DEFAULT 0,
    employer_ser_hist_abm_id VARCHAR(17) NOT NULL DEFAULT '',
    db_created_tms           TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms          TIMESTAMP   NOT NULL DEFAULT CURRENT TIMESTAMP,
    company_id               INTEGER     NULL,
    PRIMARY KEY (employer_ser_hist_id)
);
go
ALTER TABLE ZVAdminGroup.es_employer_ser_hist ADD UNIQUE (tax_year);
go
{{ comment_area('es_employer_ser_hist', 'ESH') }}
{{ grant_table_listed('es_employer_ser_hist') }}

{# UK #}
CREATE TABLE ZVAdminGroup.es_employee_attachments_payroll_item (
    employee_abm_id                       VARCHAR(17)   NOT NULL DEFAULT '',
    position                              INTEGER       NOT NULL DEFAULT 0,
    db_created_tms                        TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms                       TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    protected_earnings_rate_amt           NUMERIC(20,5) NULL,
    protected_earnings_rate_carry_forward NUMERIC(20,5) NULL,
    deduct_admin_fee_bool                 BIT           NOT NULL DEFAULT 0,
    normal_deduction_rate_carry_forward   NUMERIC(20,5) NULL,
    does_use_tables_bool                  BIT           NOT NULL DEFAULT 0,
    priority_order_number                 SMALLINT      NULL,
    attachment_type                       SMALLINT      NULL,
    court_reference_number                VARCHAR(14)   NULL,
    PRIMARY KEY (employee_abm_id, position)
);
go
{{ comment_area('es_employee_attachments_payroll_item', 'EAP') }}
{{ grant_table_listed('es_employee_attachments_payroll_item') }}

{# UK #}
CREATE TABLE ZVAdminGroup.es_employee_director (
    employee_id                                     INTEGER       NULL,
    db_created_tms                                  TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms                                 TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    director_appointed_date                         DATE          NULL,
    employee_director_abm_id                        VARCHAR(17)   NOT NULL DEFAULT '',
    company_id                                      INTEGER       NULL,
    has_appropriate_pension_plan_bool               BIT           NOT NULL DEFAULT 0,
    is_using_NIC_annual_method_bool                 BIT           NOT NULL DEFAULT 0,
    company_ni_able_pay_to_date                     NUMERIC(20,5) NULL,
    employee_contracted_out_ni_to_date              NUMERIC(20,5) NULL,
    employee_not_contracted_out_ni_to_date          NUMERIC(20,5) NULL,
    employer_ni_to_date                             NUMERIC(20,5) NULL,
    employee_ni_rebate_to_date                      NUMERIC(20,5) NULL,
    employer_ni_rebate_to_date                      NUMERIC(20,5) NULL,
    employee_contracted_out_ni_able_pay_to_date     NUMERIC(20,5) NULL,
    employee_not_contracted_out_ni_able_pay_to_date NUMERIC(20,5) NULL,
    PRIMARY KEY (employee_id)
);
go
{{ comment_area('es_employee_director', 'EDL') }}
{{ grant_table_listed('es_employee_director') }}

{# Canada #}
CREATE TABLE ZVAdminGroup.abmc_vendor_eoy_form (
    abm_id                      VARCHAR(17)   NOT NULL DEFAULT '',
    db_created_tms              TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms             TIMESTAMP     NOT NULL DEFAULT CURRENT TIMESTAMP,
    vendor_id                   INTEGER       NOT NULL DEFAULT 0,
    social_insurance_number     VARCHAR(14)   NOT NULL DEFAULT '',
    tax_year                    INTEGER       NOT NULL DEFAULT 0,
    submit_reference_id         VARCHAR(12)   NOT NULL DEFAULT '',
    is_reviewed                 BIT           NOT NULL DEFAULT 0,
    is_emailed                  BIT           NOT NULL DEFAULT 0,
    is_printed                  BIT           NOT NULL DEFAULT 0,
    form_type                   INTEGER       NOT NULL DEFAULT 0,
    t4a_income_tax_deducted_amt NUMERIC(20,5) NULL,
    t4a_other_income_amt        NUMERIC(20,5) NULL,
    t5018_subcontractor_amt     NUMERIC(20,5) NULL,
    vendor_type                 INTEGER       NOT NULL DEFAULT 0,
    is_fiscal_year_end          BIT           NOT NULL DEFAULT 0,
    payroll_subaccount_id       VARCHAR(5)    NOT NULL DEFAULT '',
    PRIMARY KEY (vendor_id, tax_year, submit_reference_id, form_type, is_fiscal_year_end)
);
go
{{ comment_area('abmc_vendor_eoy_form', 'EOY') }}
{{ grant_table_listed('abmc_vendor_eoy_form') }}
