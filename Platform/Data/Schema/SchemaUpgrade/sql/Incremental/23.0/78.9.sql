{# The search data becomes a table, under the name of the materialized view that held it. #}
{% from 'Macros/tables.sql' import grant_table %}

CREATE TABLE ZVAdminGroup.mv_search_data (
    entity_type      SMALLINT,
    entity_id        INTEGER,
    transaction_date TIMESTAMP,
    amount_amt       NUMERIC(20,5),
    search_data      LONG VARCHAR
);
go
{{ grant_table('mv_search_data') }}
