{# Picking and receiving inventory. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_inventory_pick_receive_data (
    transaction_id INTEGER NOT NULL,
    transaction_type SMALLINT NULL,
    target_id INTEGER NOT NULL,
    picked_received_qty NUMERIC(20,5) DEFAULT NULL,
    sent_for_pick_receive_qty NUMERIC(20,5) DEFAULT NULL,
    pick_receive_status SMALLINT NULL,
    pick_receive_list_id VARCHAR(256) NOT NULL DEFAULT '',
    is_deleted BIT NOT NULL DEFAULT 0,
    created_by VARCHAR(256) NOT NULL DEFAULT '',
    created_on TIMESTAMP,
    PRIMARY KEY (transaction_id, target_id, pick_receive_list_id)
);
go
{{ grant_table('abmc_inventory_pick_receive_data') }}
{{ try_comment_area('abmc_inventory_pick_receive_data', 'EDL') }}
