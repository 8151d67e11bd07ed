-- Payments and adjustments of payroll liabilities.
{% import 'Macros/columns.sql' as columns %}
{% import 'Macros/transaction-columns.sql' as txn %}

CREATE TABLE ZVAdminGroup.es_liability_payment_header (
    {{ txn.header() }}
    transaction_view_type          SMALLINT,
    doc_num_numericpart            VARCHAR(21),
    vendor_id                      INTEGER,
    contact_id                     VARCHAR(17),
    payroll_date                   DATE,
    affects_accounts_type          SMALLINT,
    is_memorized_transaction_bool  BIT NOT NULL DEFAULT 0,
    is_voided_bool                 BIT NOT NULL DEFAULT 0,
    efp_server_id                  INTEGER,
    efp_state_tax_form_link        INTEGER,
    efp_tax_reason                 SMALLINT,
    efp_ever_failed_bool           BIT NOT NULL DEFAULT 0,
    efp_amount_override_bool       BIT NOT NULL DEFAULT 0,
    efp_tax_type_override_bool     BIT NOT NULL DEFAULT 0,
    efp_duplicate_override_bool    BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.es_liability_payment_lineitem (
    {{ txn.line() }}
    doc_num_numericpart            VARCHAR(21),
    transaction_name_type          SMALLINT,
    lineitem_name_type             SMALLINT,
    customer_id                    INTEGER,
    vendor_id                      INTEGER,
    other_id                       INTEGER,
    contact_id                     VARCHAR(17),
    class_id                       INTEGER,
    payroll_item_id                INTEGER,
    payroll_date                   DATE,
    reconcile_date                 DATE,
    open_balance_amt               NUMERIC(20,5),
    is_memorized_transaction_bool  BIT NOT NULL DEFAULT 0,
    is_has_payitem_bool            BIT NOT NULL DEFAULT 0,
    is_paid_bool                   BIT NOT NULL DEFAULT 0,
    is_purchase_bool               BIT NOT NULL DEFAULT 0,
    efp_is_penalty_bool            BIT NOT NULL DEFAULT 0,
    efp_is_interest_bool           BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.es_liability_adjust_header (
    {{ txn.header() }}
    transaction_view_type  SMALLINT,
    employee_id            INTEGER,
    payroll_date           DATE,
    pay_period_begin_date  DATE,
    pay_period_end_date    DATE,
    affects_accounts_type  SMALLINT,
    is_no_post_bool        BIT NOT NULL DEFAULT 0,
    is_condensed_bool      BIT NOT NULL DEFAULT 0,
    is_voided_bool         BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

-- Complete, like the paycheck tables: step 55.1 counts its columns.
CREATE TABLE ZVAdminGroup.es_liability_adjust_lineitem (
    target_id                   INTEGER NOT NULL,
    transaction_id              INTEGER NOT NULL,
    account_id                  INTEGER,
    transaction_date            DATE,
    transaction_view_type       SMALLINT,
    employee_id                 INTEGER,
    next_target_id              INTEGER,
    payroll_item_id             INTEGER,
    workers_comp_code_id        INTEGER,
    sibling_account_id          INTEGER,
    class_id                    INTEGER,
    write_count                 INTEGER,
    timestamp_tms               INTEGER,
    modtimestamp_tms            INTEGER,
    last_edit_by                INTEGER,
    reimbursed_type             SMALLINT,
    company_paid_attrib_type    SMALLINT,
    is_no_post_bool             BIT NOT NULL DEFAULT 0,
    is_source_bool              BIT NOT NULL DEFAULT 0,
    is_split_bool               BIT NOT NULL DEFAULT 0,
    is_has_payitem_bool         BIT NOT NULL DEFAULT 0,
    is_overridden_bool          BIT NOT NULL DEFAULT 0,
    doc_num                     VARCHAR(21),
    doc_num_numericpart         VARCHAR(21),
    cleared_type                SMALLINT,
    trans_num                   INTEGER,
    transaction_name_type       SMALLINT,
    lineitem_name_type          SMALLINT,
    payroll_date                DATE,
    amount_amt                  NUMERIC(20,5),
    wage_base_amt               NUMERIC(20,5),
    income_subject_to_tax_amt   NUMERIC(20,5),
    hours_worked_time           NUMERIC(12,0),
    reconcile_date              DATE,
    calculated_amt              NUMERIC(20,5),
    rate_pct                    NUMERIC(20,5),
    rate_amt                    NUMERIC(20,5),
    workers_comp_code_rate_amt  NUMERIC(20,5),
    experience_mod_rate_pct     NUMERIC(20,5),
    abm_id                      VARCHAR(17) NOT NULL,
    db_created_tms              TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms             TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    company_id                  INTEGER,
    memo                        VARCHAR(4096),
    PRIMARY KEY (target_id)
)
go
