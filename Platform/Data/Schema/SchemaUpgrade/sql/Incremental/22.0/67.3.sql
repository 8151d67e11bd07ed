{# A working table for the conversion of custom-field positions. #}
{% from 'Macros/tables.sql' import grant_table_owner_first %}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.convert_cf_position (
    position  INTEGER,
    converted INTEGER
);
go
{{ grant_table_owner_first('convert_cf_position') }}
