{# Landed cost: how much of a shipping bill falls on which bill for goods. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_inventory_landedcost_map (
    sourcebill_id INTEGER NOT NULL,
    shippingbill_id INTEGER NOT NULL,
    allocated_amount NUMERIC(20,5) DEFAULT NULL,
    db_modified_tms TIMESTAMP NOT NULL,
    PRIMARY KEY (sourcebill_id, shippingbill_id),
    FOREIGN KEY fkey_sourcebill_id (sourcebill_id)
        REFERENCES ZVAdminGroup.abmc_bill_header (transaction_id) ON DELETE CASCADE,
    FOREIGN KEY fkey_shippingbill_id (shippingbill_id)
        REFERENCES ZVAdminGroup.abmc_bill_header (transaction_id) ON DELETE CASCADE
);
go
{{ grant_table('abmc_inventory_landedcost_map') }}
{{ try_comment_area('abmc_inventory_landedcost_map', 'EDL') }}
