{# A working table for preferences. #}
{% from 'Macros/tables.sql' import grant_table_listed %}

CREATE GLOBAL TEMPORARY TABLE IF NOT EXISTS ZVAdminGroup.temp_pref_attribute (
    preference_id    INTEGER,
    preference_name  VARCHAR(2048),
    preference_value VARCHAR(32000),
    attr_abm_id      VARCHAR(17)    NOT NULL DEFAULT '',
    value_abm_id     VARCHAR(17)    NOT NULL DEFAULT ''
) NOT TRANSACTIONAL;
go
{{ grant_table_listed('temp_pref_attribute') }}
