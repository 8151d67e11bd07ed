{# DropConnectionsFromExternalApps, which ends the connections that would disturb the product's file operations: those
   of the logins listed in cf_sysinfo and, in later versions, those of the users in a report group. #}
{% from 'Macros/routines.sql' import log_exception %}

{% macro drop_external_connections(report_group=none) %}
BEGIN
    DECLARE dbId     INT;
    DECLARE connId   INT;
    DECLARE userName VARCHAR(128);

    SET dbId = DB_ID();
    SET connId = NEXT_CONNECTION(NULL, dbId);
    WHILE connId IS NOT NULL LOOP
        SET userName = connection_property('UserID', connId);
        IF EXISTS (SELECT 1 FROM cf_sysinfo WHERE sysinfo_name = 'DropConnectionFromUser' AND sysinfo_value = userName)
        {% if report_group %}
           OR EXISTS (SELECT 1
                        FROM sys.sysuserperm u
                        JOIN sys.sysgroups g ON g.member_name = u.user_name
                       WHERE u.user_name = userName AND u.user_group = 'N' AND g.group_name = '{{ report_group }}')
        {% endif %}
        THEN
            EXECUTE IMMEDIATE 'DROP CONNECTION ' || connId;
        END IF;
        SET connId = NEXT_CONNECTION(connId, dbId);
    END LOOP;
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception('DropConnectionsFromExternalApps', prefixed=false) }}
        RESIGNAL;
END
{%- endmacro %}

-- name: kDropConnectionsFromExternalApps
()
{{ drop_external_connections() }}
go
