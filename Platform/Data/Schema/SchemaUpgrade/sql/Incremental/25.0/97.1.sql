{# Custom field definitions; the work table of their conversion goes. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_custom_field_type (
    custom_field_type_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    custom_field_position INTEGER NOT NULL,
    custom_field_name VARCHAR(31) NOT NULL,
    is_for_customer_bool BIT NOT NULL DEFAULT 0,
    is_for_vendor_bool BIT NOT NULL DEFAULT 0,
    is_for_employee_bool BIT NOT NULL DEFAULT 0,
    is_for_item_bool BIT NOT NULL DEFAULT 0,
    is_mandatory_for_txn_bool BIT NOT NULL DEFAULT 0,
    is_mandatory_for_list_bool BIT NOT NULL DEFAULT 0,
    txn_item_types INTEGER NOT NULL DEFAULT 0,
    list_item_types INTEGER NOT NULL DEFAULT 0,
    owner_guid VARCHAR(40),
    data_type INTEGER NOT NULL DEFAULT 0,
    data_type_version INTEGER NOT NULL DEFAULT 0,
    data_type_name VARCHAR(200) NOT NULL,
    pattern VARCHAR(2000) NOT NULL,
    error_text VARCHAR(2000) NOT NULL,
    hint_text VARCHAR(2000) NOT NULL,
    user_picklist VARCHAR(15000),
    company_id INTEGER NOT NULL DEFAULT 0,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER NOT NULL,
    modtimestamp_tms INTEGER NOT NULL,
    PRIMARY KEY (custom_field_type_id)
);
go
{{ comment_area('abmc_custom_field_type', 'EDL') }}
{{ grant_table_listed('abmc_custom_field_type') }}

DROP TABLE ZVAdminGroup.convert_cf_position;
go
