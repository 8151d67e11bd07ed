-- Transactions with vendors.
{% import 'Macros/transaction-columns.sql' as txn %}

CREATE TABLE ZVAdminGroup.abmc_purchase_order_header (
    {{ txn.form_header() }}
    vendor_id               INTEGER,
    vendor_message          VARCHAR(100),
    terms_id                INTEGER,
    due_date                DATE,
    delivery_date           DATE,
    expected_date           DATE,
    ship_to_name_id         INTEGER,
    ship_via_id             INTEGER,
    is_paid_bool            BIT NOT NULL DEFAULT 0,
    is_purchase_bool        BIT NOT NULL DEFAULT 0,
    is_purchase_order_bool  BIT NOT NULL DEFAULT 0,
    is_received_bool        BIT NOT NULL DEFAULT 0,
    is_to_be_printed_bool   BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_purchase_order_lineitem (
    {{ txn.form_line() }}
    PRIMARY KEY (target_id)
)
go

-- Bills (view type 9), vendor credits (12) and item receipts (19).
CREATE TABLE ZVAdminGroup.abmc_bill_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    transaction_view_type  SMALLINT,
    vendor_id              INTEGER,
    contact_id             VARCHAR(17),
    terms_id               INTEGER,
    due_date               DATE,
    is_paid_bool           BIT NOT NULL DEFAULT 0,
    is_purchase_bool       BIT NOT NULL DEFAULT 0,
    is_refunded_bool       BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_bill_lineitem (
    {{ txn.expense_line() }}
    is_manually_closed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_bill_check_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    vendor_id              INTEGER,
    contact_id             VARCHAR(17),
    due_date               DATE,
    delivery_date          DATE,
    cleared_type           SMALLINT,
    is_purchase_bool       BIT NOT NULL DEFAULT 0,
    is_to_be_printed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_bill_check_lineitem (
    {{ txn.payment_line() }}
    contact_id  VARCHAR(17),
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_bill_ccard_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    vendor_id         INTEGER,
    contact_id        VARCHAR(17),
    due_date          DATE,
    cleared_type      SMALLINT,
    end_balance_amt   NUMERIC(20,5),
    is_purchase_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_bill_ccard_lineitem (
    {{ txn.payment_line() }}
    contact_id  VARCHAR(17),
    PRIMARY KEY (target_id)
)
go
