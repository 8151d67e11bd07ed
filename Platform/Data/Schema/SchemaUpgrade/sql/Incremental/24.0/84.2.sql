{# Item prices computed per price level. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_price_level_item (
    price_level_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    computed_price_amt NUMERIC(20,5) NOT NULL,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER NULL,
    modtimestamp_tms INTEGER NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (price_level_id, item_id)
);
go
{{ comment_area('abmc_price_level_item', 'EDL') }}
{{ grant_table_listed('abmc_price_level_item') }}
ALTER TABLE ZVAdminGroup.abmc_price_level_item
    ADD NOT NULL FOREIGN KEY fkey_price_level_id (price_level_id)
        REFERENCES ZVAdminGroup.abmc_price_level (price_level_id) CHECK ON COMMIT;
go
ALTER TABLE ZVAdminGroup.abmc_price_level_item
    ADD NOT NULL FOREIGN KEY fkey_item_id (item_id)
        REFERENCES ZVAdminGroup.abmc_item_user (item_id) CHECK ON COMMIT;
go
