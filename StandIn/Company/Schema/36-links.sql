-- What ties transactions together.

CREATE TABLE ZVAdminGroup.abmc_transaction_link (
    link_id                   INTEGER NOT NULL,
    link_type                 SMALLINT,
    transaction_id            INTEGER,
    target_1_id               INTEGER,
    transaction_1_view        SMALLINT,
    transaction_2_id          INTEGER,
    target_2_id               INTEGER,
    transaction_2_view        SMALLINT,
    transaction_date          DATE,
    amount_amt                NUMERIC(20,5),
    amount_qnty               NUMERIC(20,5),
    is_information_only_bool  BIT NOT NULL DEFAULT 0,
    is_secondary_bool         BIT NOT NULL DEFAULT 0,
    is_direct_bool            BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (link_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_transaction_date_range (
    transaction_date_range_id  INTEGER NOT NULL,
    PRIMARY KEY (transaction_date_range_id)
)
go
