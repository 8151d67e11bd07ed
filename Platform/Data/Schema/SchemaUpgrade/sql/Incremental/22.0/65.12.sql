{# The log of the verification and migration routines. #}
{% from 'Macros/tables.sql' import grant_table_owner_first %}

CREATE GLOBAL TEMPORARY TABLE IF NOT EXISTS ZVAdminGroup.t_verify_log (
    log_line VARCHAR(1000),
    id       INTEGER       NOT NULL DEFAULT AUTOINCREMENT
) NOT TRANSACTIONAL;
go
{{ grant_table_owner_first('t_verify_log') }}
