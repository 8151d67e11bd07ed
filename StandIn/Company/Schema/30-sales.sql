-- Transactions with customers.
{% import 'Macros/transaction-columns.sql' as txn %}

CREATE TABLE ZVAdminGroup.abmc_estimate_header (
    {{ txn.sales_form_header() }}
    terms_id                INTEGER,
    due_date                DATE,
    delivery_date           DATE,
    is_finance_charge_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_estimate_lineitem (
    {{ txn.form_line() }}
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_sales_order_header (
    {{ txn.sales_form_header() }}
    terms_id               INTEGER,
    ship_via_id            INTEGER,
    is_active_bool         BIT NOT NULL DEFAULT 0,
    is_paid_bool           BIT NOT NULL DEFAULT 0,
    is_to_be_printed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_sales_order_lineitem (
    {{ txn.form_line() }}
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_invoice_header (
    {{ txn.sales_form_header() }}
    terms_id                 INTEGER,
    due_date                 DATE,
    delivery_date            DATE,
    ship_via_id              INTEGER,
    sales_order_num          VARCHAR(21),
    is_finance_charge_bool   BIT NOT NULL DEFAULT 0,
    is_opening_balance_bool  BIT NOT NULL DEFAULT 0,
    is_paid_bool             BIT NOT NULL DEFAULT 0,
    is_to_be_printed_bool    BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_invoice_lineitem (
    {{ txn.form_line() }}
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_sales_receipt_header (
    {{ txn.sales_form_header() }}
    payment_method_id      INTEGER,
    delivery_date          DATE,
    ship_via_id            INTEGER,
    is_to_be_printed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_sales_receipt_lineitem (
    {{ txn.form_line() }}
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_credit_memo_header (
    {{ txn.sales_form_header() }}
    terms_id               INTEGER,
    due_date               DATE,
    delivery_date          DATE,
    ship_via_id            INTEGER,
    is_paid_bool           BIT NOT NULL DEFAULT 0,
    is_to_be_printed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_credit_memo_lineitem (
    {{ txn.form_line() }}
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_statement_charge_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    customer_id   INTEGER,
    sales_rep_id  INTEGER,
    terms_id      INTEGER,
    due_date      DATE,
    cleared_type  SMALLINT,
    is_paid_bool  BIT NOT NULL DEFAULT 0,
    is_sale_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_statement_charge_lineitem (
    {{ txn.sales_line() }}
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_received_payment_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    customer_id        INTEGER,
    payment_method_id  INTEGER,
    cleared_type       SMALLINT,
    is_deposited_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_received_payment_lineitem (
    {{ txn.payment_line() }}
    PRIMARY KEY (target_id)
)
go
