{# CreateDBBackup, the login procedure of archive_login. It validates or backs up the database as the connection's
   AppInfo asks, and never admits the connection: a plain refusal means success, errors 99005 to 99008 a failure. #}
{% from 'Macros/routines.sql' import each_live_connection, escaped, named_versions %}
{% from 'Routines/ConnectionName.sql' import declare_connection_parameters %}

{% macro create_db_backup(version) %}
{% set keeps_history = version >= (146, 25) %}
{% macro record(event, status) %}
{% if keeps_history %}
IF isAutomatic = 1 THEN
    CALL ZVAdminGroup.UpdateAutobackupStatus(operation, '{{ event }}', {{ status }});
END IF;
{%- endif %}
{% endmacro %}
BEGIN
    DECLARE INVALID_LOGON       EXCEPTION FOR SQLSTATE '28000';
    DECLARE RUNTIME_SQL_ERROR   EXCEPTION FOR SQLSTATE '40000';
    DECLARE ERROR_DURING_BACKUP EXCEPTION FOR SQLSTATE '08W46';
    DECLARE BAD_REQUEST         EXCEPTION FOR SQLSTATE '99999';
    DECLARE msgPre         CHAR(5);
    DECLARE connId         INT;
    DECLARE connName       VARCHAR(4096);
    DECLARE userName       CHAR(128);
    DECLARE otherUsers     INT;
    DECLARE appInfo        VARCHAR(4096);
    DECLARE request        VARCHAR(4096);
    DECLARE searchPos      INT;
    DECLARE operation      VARCHAR(11);
    DECLARE backupDir      VARCHAR(4096);
    DECLARE stmt           VARCHAR(1000);
    DECLARE validationText LONG VARCHAR;
    DECLARE errorText      LONG VARCHAR;
    {% if keeps_history %}
    DECLARE isAutomatic    INT;
    {% endif %}
    {{ declare_connection_parameters() | indent(4) }}

    SET msgPre = 'LIN: ';
    SET connName = connection_property('Name');
    IF LENGTH(connName) > 0 THEN
        CALL ZVAdminGroup.LoginProcConNameParserVersion1(connName);
    END IF;

    -- With nobody else connected there is no current ND file to tell other clients where the file is served.
    IF EXISTS (SELECT 1 FROM connection_name_temp_table) THEN
        CALL ZVAdminGroup.SetDBSemaphore(msgPre);
        SET otherUsers = 0;
        {% call each_live_connection(8) %}
            IF userName <> 'archive_login' THEN
                SET otherUsers = 1;
                LEAVE idLoop;
            END IF;
        {% endcall %}
        IF otherUsers = 0 THEN
            MESSAGE msgPre, 'ND FILE CREATION';
            CALL ZVAdminGroup.GenerateNDFileCmd();
        END IF;
    END IF;
    CALL ZVAdminGroup.ReleaseDBSemaphore(msgPre);

    -- The request is <operation>_<directory>. The client library quotes one that holds a blank.
    SET request = '';
    SET appInfo = connection_property('Appinfo');
    SET searchPos = LOCATE(appInfo, 'APPINFO=');
    IF searchPos > 0 THEN
        SET request = SUBSTRING(appInfo, searchPos + 8);
    END IF;
    IF LENGTH(request) > 1 AND LEFT(request, 1) = '''' THEN
        SET request = SUBSTRING(request, 2, LENGTH(request) - 2);
    END IF;
    SET searchPos = LOCATE(request, '_');
    IF searchPos = 0 THEN
        SIGNAL BAD_REQUEST;
    END IF;
    SET operation = UPPER(LEFT(LEFT(request, searchPos - 1), 11));
    SET backupDir = SUBSTRING(request, searchPos + 1);
    {% if keeps_history %}
    -- An automatic backup appends a separator and this mark.
    IF UPPER(RIGHT(backupDir, 5)) = 'DOADR' THEN
        SET isAutomatic = 1;
        SET backupDir = SUBSTRING(backupDir, 1, LENGTH(backupDir) - 6);
    END IF;
    {% endif %}

    IF operation = 'DOVALIDATE' THEN
        CALL ZVAdminGroup.LedgerfoldValidate(validationText);
    ELSEIF operation = 'DOBACKUP' THEN
        SET stmt = STRING('BACKUP DATABASE DIRECTORY ''', {{ escaped('backupDir') }}, '''');
        {{ record('START', 0) | indent(8) }}
        EXECUTE IMMEDIATE stmt;
    ELSE
        SIGNAL BAD_REQUEST;
    END IF;

    IF operation = 'DOVALIDATE' AND LOCATE(ISNULL(validationText, ''), 'No error detected') = 0 THEN
        RAISERROR 99006 'DB Validation failed.%1!', validationText;
    ELSE
        SIGNAL INVALID_LOGON;
    END IF;
EXCEPTION
    WHEN INVALID_LOGON THEN
        {{ record('END', 1) | indent(8) }}
        RESIGNAL;
    WHEN ERROR_DURING_BACKUP THEN
        SET errorText = ERRORMSG();
        {{ record('END', 0) | indent(8) }}
        RAISERROR 99005 'DB Backup failed.%1!', errorText;
    WHEN RUNTIME_SQL_ERROR THEN
        SET errorText = ERRORMSG();
        {{ record('END', 0) | indent(8) }}
        CALL ZVAdminGroup.ReleaseDBSemaphore(msgPre);
        IF operation = 'DOVALIDATE' THEN
            RAISERROR 99006 'DB Validation failed.%1!', errorText;
        ELSEIF operation = 'DOBACKUP' THEN
            RAISERROR 99005 'DB Backup failed.%1!', errorText;
        ELSE
            RAISERROR 99008 'Exception Occured from CreateDBBackup.%1!', errorText;
        END IF;
    WHEN BAD_REQUEST THEN
        SET errorText = ERRORMSG();
        {{ record('END', 0) | indent(8) }}
        RAISERROR 99007 'Invalid APPINFO information.%1!', errorText;
    WHEN OTHERS THEN
        SET errorText = ERRORMSG();
        {{ record('END', 0) | indent(8) }}
        CALL ZVAdminGroup.ReleaseDBSemaphore(msgPre);
        RAISERROR 99008 'Exception Occured from CreateDBBackup.%1!', errorText;
END
{%- endmacro %}

{{ named_versions('CreateDBBackup', create_db_backup, [(37, 4)], '()') }}
