-- Stock movements.
{% import 'Macros/columns.sql' as columns %}
{% import 'Macros/transaction-columns.sql' as txn %}

CREATE TABLE ZVAdminGroup.abmc_item_assembly_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    item_id  INTEGER,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_item_assembly_lineitem (
    {{ txn.line() }}
    {{ txn.posting_flags() }}
    {{ txn.item() }}
    is_arap_bool   BIT NOT NULL DEFAULT 0,
    is_build_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_inventory_adjust_header (
    {{ txn.header() }}
    {{ txn.posting_flags() }}
    is_condensed_bool  BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_inventory_adjust_lineitem (
    {{ txn.line() }}
    {{ txn.posting_flags() }}
    {{ txn.item() }}
    {{ txn.unit_price() }}
    transaction_name_type  SMALLINT,
    lineitem_name_type     SMALLINT,
    customer_id            INTEGER,
    class_id               INTEGER,
    reconcile_date         DATE,
    open_qnty              NUMERIC(20,5),
    is_value_adjust_bool   BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id)
)
go

-- The cost postings behind a line that moves stock. The sales receipt's table is named "sale_receipt".
{% for kind in ['bill', 'check', 'credit_cardcharge', 'credit_memo', 'general_journal', 'inventory_adjust',
                'invoice', 'item_assembly', 'sale_receipt', 'statement_charge'] %}
CREATE TABLE ZVAdminGroup.abmc_{{ kind }}_inventory_lineitem (
    inventory_record_id  INTEGER NOT NULL,
    target_id            INTEGER NOT NULL,
    target_type          SMALLINT,
    account_id           INTEGER,
    amount_amt           NUMERIC(20,5),
    quantity_qnty        NUMERIC(20,5),
    {{ columns.row_stamps() }}
    PRIMARY KEY (inventory_record_id)
)
go
{% endfor %}
