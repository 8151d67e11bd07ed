{# Item categories, and each item's settings for serial numbers and expiration dates. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_categories (
    category_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    category_name VARCHAR(256) NOT NULL,
    category_desc VARCHAR(256),
    parent_id INTEGER NULL,
    sublevel SMALLINT NULL,
    is_hidden_bool BIT NOT NULL DEFAULT 0,
    is_deleted_bool BIT NOT NULL DEFAULT 0,
    is_delete_pending_bool BIT NOT NULL DEFAULT 0,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER NULL,
    modtimestamp_tms INTEGER NULL,
    PRIMARY KEY (category_id),
    FOREIGN KEY fkey_parent_id (parent_id)
        REFERENCES ZVAdminGroup.abmc_categories (category_id)
);
go
{{ grant_table('abmc_categories') }}
{{ try_comment_area('abmc_categories', 'EDL') }}

-- expiration_date_state: -1 the global setting applies, 0 disabled, 1 mandatory,
-- 2 warn when the date is empty, 3 do not warn when it is empty.
ALTER TABLE ZVAdminGroup.abmc_item_user
    ADD is_sn_lot_num_enabled SMALLINT NOT NULL DEFAULT -1,
    ADD expiration_date_state SMALLINT NOT NULL DEFAULT -1,
    ADD category_id INT NOT NULL DEFAULT 2;
go
