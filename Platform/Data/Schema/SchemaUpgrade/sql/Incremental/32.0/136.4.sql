{# Sales channels, and the channel of a sales order. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_channel_details (
    channel_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    channel SMALLINT NOT NULL,
    store_name VARCHAR(256) NOT NULL,
    store_type VARCHAR(256) NOT NULL,
    PRIMARY KEY (channel_id),
    UNIQUE (channel, store_name, store_type)
);
go
{{ grant_table_owner_first('abmc_channel_details') }}
{{ try_comment_area('abmc_channel_details', 'ACD') }}

ALTER TABLE ZVAdminGroup.abmc_sales_order_header ADD channel_id INTEGER DEFAULT -1;
go
