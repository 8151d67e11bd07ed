{# The thresholds of the 1099 boxes, and the accounts that feed them. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_thresholds1099 (
    box_id SMALLINT NOT NULL,
    threshold_value SMALLINT NOT NULL,
    threshold_version SMALLINT NOT NULL
);
go
{{ grant_table_owner_first('abmc_thresholds1099') }}
{{ try_comment_area('abmc_thresholds1099', 'TSH') }}

CREATE TABLE ZVAdminGroup.abmc_mappings1099 (
    account_id INTEGER NOT NULL,
    box_id SMALLINT NOT NULL,
    mappings_version SMALLINT NOT NULL
);
go
{{ grant_table_owner_first('abmc_mappings1099') }}
{{ try_comment_area('abmc_mappings1099', 'MAP') }}
