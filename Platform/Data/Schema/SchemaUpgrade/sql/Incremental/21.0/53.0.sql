{# Inventory transfers between sites. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area, grant_table_owner_first %}

CREATE TABLE ZVAdminGroup.abmc_inventory_transfer_header (
    transaction_id                INTEGER       NOT NULL,
    target_id                     INTEGER       NOT NULL,
    transaction_date              DATE          NULL,
    write_count                   INTEGER       NULL,
    timestamp_tms                 INTEGER       NULL,
    modtimestamp_tms              INTEGER       NULL,
    db_created_tms                TIMESTAMP     NOT NULL,
    db_modified_tms               TIMESTAMP     NOT NULL,
    trans_num                     INTEGER       NULL,
    last_edit_by                  INTEGER       NULL,
    is_no_post_bool               BIT           NOT NULL,
    is_memorized_transaction_bool BIT           NOT NULL,
    doc_num                       VARCHAR(21)   NULL,
    doc_num_numericpart           VARCHAR(21)   NULL,
    last_auditable_action         SMALLINT      NOT NULL DEFAULT 0,
    is_sdk_app_bool               BIT           NOT NULL DEFAULT 0,
    currency_id                   INTEGER       NULL,
    is_condensed_bool             BIT           NOT NULL,
    exchange_rate                 FLOAT         NOT NULL DEFAULT 1.0,
    has_attachments_bool          BIT           NOT NULL DEFAULT 0,
    abm_id                        VARCHAR(17)   NOT NULL,
    company_id                    INTEGER       NULL,
    memo                          VARCHAR(4096) NULL,
    PRIMARY KEY (transaction_id)
);
go
{{ grant_table_owner_first('abmc_inventory_transfer_header') }}
{{ comment_area('abmc_inventory_transfer_header', 'TXN') }}

CREATE TABLE ZVAdminGroup.abmc_inventory_transfer_lineitem (
    target_id                     INTEGER       NOT NULL,
    transaction_id                INTEGER       NOT NULL,
    transaction_date              DATE          NULL,
    transaction_view_type         SMALLINT      NULL,
    account_id                    INTEGER       NULL,
    sibling_account_id            INTEGER       NULL,
    item_id                       INTEGER       NULL,
    site_id                       INTEGER       NULL,
    class_id                      INTEGER       NULL,
    next_target_id                INTEGER       NULL,
    pair_target_id                INTEGER       NULL,
    write_count                   INTEGER       NULL,
    timestamp_tms                 INTEGER       NULL,
    modtimestamp_tms              INTEGER       NULL,
    db_created_tms                TIMESTAMP     NOT NULL,
    db_modified_tms               TIMESTAMP     NOT NULL,
    doc_num                       VARCHAR(21)   NULL,
    doc_num_numericpart           VARCHAR(21)   NULL,
    last_edit_by                  INTEGER       NULL,
    quantity_qnty                 NUMERIC(20,5) NULL,
    amount_amt                    NUMERIC(20,5) NULL,
    is_no_post_bool               BIT           NOT NULL,
    is_source_bool                BIT           NOT NULL,
    is_inv_transfer_to_line_bool  BIT           NOT NULL,
    is_memorized_transaction_bool BIT           NOT NULL,
    is_groupend_row_bool          BIT           NOT NULL,
    unit_id                       INTEGER       NULL,
    currency_id                   INTEGER       NULL,
    exchange_rate                 FLOAT         NOT NULL DEFAULT 1.0,
    foreign_amount_amt            NUMERIC(20,5) NULL,
    is_gain_loss_target_bool      BIT           NOT NULL DEFAULT 0,
    abm_id                        VARCHAR(17)   NOT NULL,
    company_id                    INTEGER       NULL,
    memo                          VARCHAR(4096) NULL,
    PRIMARY KEY (target_id)
);
go
{{ grant_table_owner_first('abmc_inventory_transfer_lineitem') }}
{{ comment_area('abmc_inventory_transfer_lineitem', 'TXN') }}

{{ add_foreign_key('abmc_inventory_transfer_header', 'target_id', 'abmc_inventory_transfer_lineitem') }}
{{ add_foreign_key('abmc_inventory_transfer_header', 'currency_id', 'abmc_currency') }}

{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'transaction_id', 'abmc_inventory_transfer_header') }}
{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'account_id', 'abmc_account_user') }}
{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'item_id', 'abmc_item_user') }}
{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'site_id', 'abmc_site') }}
{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'class_id', 'abmc_class') }}
{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'unit_id', 'abmc_unit') }}
{{ add_foreign_key('abmc_inventory_transfer_lineitem', 'currency_id', 'abmc_currency') }}
