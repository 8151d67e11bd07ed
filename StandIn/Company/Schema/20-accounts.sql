-- The chart of accounts. Here and in the other lists, a _user table holds what people enter
-- and its _internal companion what the product works out.
{% import 'Macros/columns.sql' as columns %}

CREATE TABLE ZVAdminGroup.abmc_account_user (
    account_id             INTEGER NOT NULL,
    name                   VARCHAR(32),
    {{ columns.hierarchy() }}
    type                   SMALLINT,
    account_num            VARCHAR(8),
    bank_number            VARCHAR(26),
    description            VARCHAR(30),
    tax_line_id_num        INTEGER,
    reimbursed_account_id  INTEGER,
    is_reimbursed_bool     BIT NOT NULL DEFAULT 0,
    is_online_bool         BIT NOT NULL DEFAULT 0,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (account_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_account_internal (
    account_id           INTEGER NOT NULL,
    special_type         SMALLINT DEFAULT 0,
    ending_balance_amt   NUMERIC(20,5),
    last_statement_date  DATE,
    cc_memo              VARCHAR(4096),
    PRIMARY KEY (account_id)
)
go
