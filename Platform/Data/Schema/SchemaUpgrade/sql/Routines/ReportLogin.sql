{# The body of the procedure that sets up an ODBC report user's connection.
   Version 1 knows those users by the prefix of their names; version 2 is run for report users only. #}

{% set multi_user_only =
    'ODBC users can connect in multi-user hosting mode only. Please, open Ledgerfold, go to the File\\\\Utilities menu'
    ~ ' and turn the multi-user hosting on and then execute File\\\\Switch to Multi-User mode.' %}

{% macro report_login(version) %}
BEGIN
    DECLARE userName CHAR(128);
    DECLARE snapshotState VARCHAR(16);

    SET userName = connection_property('UserID');
{% if version == 1 %}
    IF LENGTH(userName) > 0 AND LOWER(LEFT(userName, 5)) = 'odbc_' THEN
{% else %}
    IF LENGTH(userName) > 0 THEN
{% endif %}
        SET TEMPORARY OPTION remote_idle_timeout = 1800;
        SET snapshotState = DB_PROPERTY('SnapshotIsolationState');
        IF snapshotState = 'On' THEN
            SET TEMPORARY OPTION isolation_level = 'readonly-statement-snapshot';
        ELSE
            MESSAGE 'Error: {{ multi_user_only }}';
            RAISERROR 99003 '{{ multi_user_only }}';
        END IF;
{% if version > 1 %}
    ELSE
        MESSAGE 'Error: ODBC user name is missing.';
        RAISERROR 99004 'ODBC users name is missing.';
{% endif %}
    END IF;
END
{%- endmacro %}
