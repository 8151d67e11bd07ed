{# Shipping: containers, shipments and their tracking numbers. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_inventory_container_header (
    container_id INTEGER NOT NULL,
    container_name VARCHAR(256) NOT NULL DEFAULT '',
    width NUMERIC(20,5) DEFAULT NULL,
    height NUMERIC(20,5) DEFAULT NULL,
    depth NUMERIC(20,5) DEFAULT NULL,
    dim_uom SMALLINT NULL,
    weight NUMERIC(20,5) DEFAULT NULL,
    wt_uom SMALLINT NULL,
    modified_on TIMESTAMP,
    created_by VARCHAR(256) NOT NULL DEFAULT '',
    site_id INTEGER NOT NULL,
    is_delete BIT NOT NULL DEFAULT 0,
    transaction_id INTEGER NOT NULL,
    PRIMARY KEY (container_id)
);
go
{{ grant_table('abmc_inventory_container_header') }}
{{ try_comment_area('abmc_inventory_container_header', 'EDL') }}

CREATE TABLE ZVAdminGroup.abmc_inventory_shippinginfo_header (
    shipinfo_id INTEGER NOT NULL,
    transaction_id INTEGER NOT NULL,
    carrier_name VARCHAR(256) NOT NULL DEFAULT '',
    carrier_service_name VARCHAR(256) NOT NULL DEFAULT '',
    total_shipping_cost NUMERIC(20,5) DEFAULT NULL,
    modified_date TIMESTAMP,
    site_id INTEGER NOT NULL,
    PRIMARY KEY (shipinfo_id)
);
go
{{ grant_table('abmc_inventory_shippinginfo_header') }}
{{ try_comment_area('abmc_inventory_shippinginfo_header', 'EDL') }}

CREATE TABLE ZVAdminGroup.abmc_inventory_shippinginfo_lineitem (
    shipinfo_id INTEGER NOT NULL,
    container_id INTEGER NOT NULL DEFAULT -1,
    tracking_id VARCHAR(256) NOT NULL,
    shipping_cost NUMERIC(20,5) DEFAULT NULL,
    PRIMARY KEY (tracking_id),
    FOREIGN KEY fkey_shipinfo_id (shipinfo_id)
        REFERENCES ZVAdminGroup.abmc_inventory_shippinginfo_header (shipinfo_id)
);
go
{{ grant_table('abmc_inventory_shippinginfo_lineitem') }}
{{ try_comment_area('abmc_inventory_shippinginfo_lineitem', 'EDL') }}
