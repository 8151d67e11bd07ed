{# Statements 33 to 49: backups, the metadata file, and the clean-ups of duplicate list entries. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/routines.sql' import log_exception %}
{% from 'Routines/CreateDBBackup.sql' import create_db_backup %}
{% from 'Routines/GetFileMetaData.sql' import get_file_metadata %}

{% set stamps = "db_modified_tms = CURRENT UTC TIMESTAMP,
                   modtimestamp_tms = DATEDIFF(second, '1970-01-01', CURRENT UTC TIMESTAMP)" %}

{# Two statements: a procedure that folds the entries of a list with equal texts into one: the live entry with the
   lowest id, or the lowest id when all are deleted, so that a text still in use never leaves the list. #}
{% macro fold_duplicates(procedure, table, id, text, headers, stamps_headers=false, zeroed=none) %}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.{{ procedure }}()
BEGIN
    DECLARE keptId   INTEGER;
    DECLARE keptText LONG VARCHAR;

    FOR entries AS entry_cursor INSENSITIVE CURSOR FOR
        SELECT {{ id }} AS entryId, {{ text }} AS entryText
          FROM ZVAdminGroup.{{ table }}
         WHERE {{ text }} IN (SELECT {{ text }} FROM ZVAdminGroup.{{ table }} GROUP BY {{ text }} HAVING COUNT(*) > 1)
         ORDER BY {{ text }}, is_deleted_bool, {{ id }}
    DO
        IF keptId IS NULL OR entryText <> keptText THEN
            SET keptId = entryId;
            SET keptText = entryText;
        ELSE
            {% for header in headers %}
            UPDATE ZVAdminGroup.abmc_{{ header }}_header
               SET {{ id }} = keptId{{ ',\n                   ' ~ stamps if stamps_headers else '' }}
             WHERE {{ id }} = entryId;
            {% endfor %}
            UPDATE ZVAdminGroup.{{ table }}
               SET {{ text }} = NULL,
                   is_deleted_bool = 1,
                   {% if zeroed %}
                   {{ zeroed }} = 0,
                   {% endif %}
                   timestamp_tms = 0,
                   {{ stamps }}
             WHERE {{ id }} = entryId;
            COMMIT;
        END IF;
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception(procedure, prefixed=false) }}
        RESIGNAL;
END
go
{{ grant_execute(procedure, 'ZVUserGroup') }}
{% endmacro %}

CREATE OR REPLACE FUNCTION ZVAdminGroup.GetInt(b BINARY(4))
RETURNS INT
DETERMINISTIC
BEGIN
    -- Little-endian, so the last byte carries the sign.
    RETURN ASCII(BYTE_SUBSTR(b, 1, 1))
         + ASCII(BYTE_SUBSTR(b, 2, 1)) * 256
         + ASCII(BYTE_SUBSTR(b, 3, 1)) * 65536
         + (MOD(ASCII(BYTE_SUBSTR(b, 4, 1)) + 128, 256) - 128) * 16777216;
END
go
{{ grant_execute('GetInt', 'ZVUserGroup', 'ZVReportGroup') }}

CREATE OR REPLACE FUNCTION ZVAdminGroup.UpdateAutobackupStatus(actionType VARCHAR(11), eventType VARCHAR(10), statusType BIT)
RETURNS INTEGER
DETERMINISTIC
BEGIN
    DECLARE openId     INTEGER;
    DECLARE oldestKept INTEGER;

    IF actionType = 'DOBACKUP' AND eventType = 'START' THEN
        INSERT INTO ZVAdminGroup.abmc_autobackup_status (adr_action, adr_start_time, adr_end_time, adr_status)
        VALUES (actionType, CURRENT TIMESTAMP, NULL, statusType);
        COMMIT;
    ELSEIF actionType = 'DOBACKUP' AND eventType = 'END' THEN
        SELECT MAX(adr_id) INTO openId
          FROM ZVAdminGroup.abmc_autobackup_status
         WHERE adr_action = actionType AND adr_end_time IS NULL;
        UPDATE ZVAdminGroup.abmc_autobackup_status
           SET adr_end_time = CURRENT TIMESTAMP,
               adr_status = statusType
         WHERE adr_id = openId;

        SELECT MIN(adr_id) INTO oldestKept
          FROM (SELECT TOP 4 adr_id FROM ZVAdminGroup.abmc_autobackup_status ORDER BY adr_id DESC) newest;
        DELETE FROM ZVAdminGroup.abmc_autobackup_status WHERE adr_id < oldestKept;
        COMMIT;
    END IF;
    RETURN 1;
END
go
{{ grant_execute('UpdateAutobackupStatus', 'ZVUserGroup', 'archive_login') }}

{{ fold_duplicates('DeleteDuplicateCustomerMessage', 'abmc_customer_message', 'customer_message_id', 'cust_message',
                   ['credit_memo', 'estimate', 'sales_order', 'invoice', 'sales_receipt']) }}

{{ fold_duplicates('DeleteDuplicateTemplateName', 'abmc_custom_style', 'custom_style_id', 'name',
                   ['credit_memo', 'estimate', 'invoice', 'item_assembly', 'purchase_order', 'sales_order', 'sales_receipt'],
                   stamps_headers=true, zeroed='style_view_type') }}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.CreateDBBackup()
{{ create_db_backup((146, 25)) }}
go

{# Events share one set of names, so the cleanup step finds this one although it names an owner. #}
CREATE EVENT AutoBackupEvent
SCHEDULE schedule_autobackup
    BETWEEN '12:01 AM' AND '11:59 PM'
    EVERY 1 HOURS
    ON ('MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY', 'SUNDAY')
DISABLE
HANDLER
BEGIN
    DECLARE lastBackup TIMESTAMP;
    DECLARE hoursSince INTEGER;

    SELECT FIRST adr_end_time INTO lastBackup
      FROM ZVAdminGroup.abmc_autobackup_status
     WHERE adr_action = 'DOBACKUP' AND adr_status = 1
     ORDER BY adr_id DESC;
    SET hoursSince = ISNULL(DATEDIFF(hour, lastBackup, NOW()), 12);

    IF hoursSince >= 12
       AND NOT EXISTS (SELECT name_id
                         FROM ZVAdminGroup.abmc_contacts
                        WHERE expired_date IS NULL
                        GROUP BY name_id
                       HAVING COUNT(*) > 1) THEN
        CALL ZVAdminGroup.LaunchAutoBackup();
    END IF;
END
go

CREATE OR REPLACE FUNCTION ZVAdminGroup.LaunchAutoBackup()
RETURNS INTEGER
BEGIN
    DECLARE connId INTEGER;

    SET connId = ZVAdminGroup.GetConnectionIdWithMsgCallback();
    IF connId <> -1 THEN
        EXECUTE IMMEDIATE 'MESSAGE ''DOADR'' TO CLIENT FOR CONNECTION ' || connId || ' IMMEDIATE';
    ELSE
        MESSAGE 'No connection with callback found';
    END IF;
    RETURN 0;
END
go
{{ grant_execute('LaunchAutoBackup', 'ZVUserGroup') }}
ALTER FUNCTION ZVAdminGroup.LaunchAutoBackup SET HIDDEN;
go

/** Stored Procedure for getfilemetadata */
CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetFileMetaData()
{{ get_file_metadata((146, 25)) }}
go
{{ grant_execute('GetFileMetaData', 'metadata_user') }}
