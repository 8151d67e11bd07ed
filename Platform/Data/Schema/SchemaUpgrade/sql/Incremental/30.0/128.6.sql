{# The terms on which a name supplies an item. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_namelist_item_relation (
    name_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    name_type_id SMALLINT NOT NULL,
    item_description VARCHAR(4096) DEFAULT NULL,
    manufacturer_part_num VARCHAR(32) DEFAULT NULL,
    item_cost NUMERIC(20,5) DEFAULT NULL,
    lead_time NUMERIC(20,2) DEFAULT NULL,
    minimum_order_qty NUMERIC(20,5) DEFAULT NULL,
    purchase_uom_id SMALLINT NULL,
    item_notes VARCHAR(4096) DEFAULT NULL,
    name_kind SMALLINT DEFAULT 0,
    modified_date TIMESTAMP,
    PRIMARY KEY (name_id, item_id),
    FOREIGN KEY fkey_item_id (item_id)
        REFERENCES ZVAdminGroup.abmc_item_internal (item_id) ON DELETE CASCADE
);
go
{{ grant_table('abmc_namelist_item_relation') }}
{{ try_comment_area('abmc_namelist_item_relation', 'EDL') }}
