-- Checks, card charges, deposits, transfers and journal entries.
{% import 'Macros/transaction-columns.sql' as txn %}

-- Checks (view type 3) and sales-tax payments (16).
CREATE TABLE ZVAdminGroup.abmc_check_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    {{ txn.payee() }}
    transaction_view_type  SMALLINT,
    contact_id             VARCHAR(17),
    delivery_date          DATE,
    is_refunded_bool       BIT NOT NULL DEFAULT 0,
    is_to_be_printed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_check_lineitem (
    {{ txn.expense_line() }}
    bank_account_type        SMALLINT,
    bank_ref_name            VARCHAR(50),
    is_manually_closed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

-- Card charges (view type 1) and card credits (11).
CREATE TABLE ZVAdminGroup.abmc_credit_cardcharge_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    {{ txn.payee() }}
    transaction_view_type  SMALLINT,
    contact_id             VARCHAR(17),
    cleared_type           SMALLINT,
    is_refunded_bool       BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_credit_cardcharge_lineitem (
    {{ txn.expense_line() }}
    bank_account_type  SMALLINT,
    bank_ref_name      VARCHAR(50),
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_deposit_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    {{ txn.payee() }}
    is_purchase_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_deposit_lineitem (
    {{ txn.open_line() }}
    employee_id            INTEGER,
    other_id               INTEGER,
    payment_method_id      INTEGER,
    is_less_cashback_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_transfer_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    {{ txn.payee() }}
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_transfer_lineitem (
    {{ txn.line() }}
    {{ txn.posting_flags() }}
    {{ txn.payee() }}
    lineitem_name_type  SMALLINT,
    reconcile_date      DATE,
    bank_account_type   SMALLINT,
    bank_ref_name       VARCHAR(50),
    is_deposited_bool   BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_general_journal_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    {{ txn.payee() }}
    is_condensed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_general_journal_lineitem (
    {{ txn.open_line() }}
    {{ txn.discount_flags() }}
    {{ txn.item() }}
    {{ txn.unit_price() }}
    employee_id            INTEGER,
    other_id               INTEGER,
    is_adjustment_bool     BIT NOT NULL DEFAULT 0,
    is_begin_balance_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go
