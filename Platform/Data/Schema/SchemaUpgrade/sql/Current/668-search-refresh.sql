{# Keeping the search data fresh: an hourly event, the refresh itself, and handing it to a client. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% set lock_row = "lock_key = 'ZVSearch Refresh' AND lock_recval = 0" %}
{% set columns = 'entity_type, entity_id, transaction_date, amount_amt, search_data' %}
{% set report_error %}
MESSAGE 'An error occured in RefreshSearchIndexDataProc : ', SQLCODE, ' - "', ERRORMSG(SQLCODE), '".';
{%- endset %}
CREATE EVENT ZVAdminGroup.RefreshSearchIndexDataOnIdleEvent
SCHEDULE schedule_refreshsearchindex
    BETWEEN '12:01 AM' AND '11:59 PM' EVERY 1 HOURS
    ON ('Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday')
ENABLE
HANDLER
BEGIN
    DECLARE v_result INTEGER;

    -- Only when none of the product's connections has sent a request for three minutes.
    IF NOT EXISTS (SELECT *
                   FROM sa_conn_info() c
                   WHERE LEFT(c.Name, 6) = 'ZVConn'
                     AND DATEDIFF(MINUTE,
                                  CAST(SUBSTR(c.LastReqTime, 1, 4) || '-' || SUBSTR(c.LastReqTime, 5, 2) || '-' ||
                                       SUBSTR(c.LastReqTime, 7, 2) || ' ' || SUBSTR(c.LastReqTime, 9, 2) || ':' ||
                                       SUBSTR(c.LastReqTime, 11, 2) || ':' || SUBSTR(c.LastReqTime, 13, 2)
                                       AS TIMESTAMP),
                                  CURRENT TIMESTAMP) < 3)
       AND EVENT_PARAMETER('NumActive') <= 1
    THEN
        SET TEMPORARY OPTION priority = 'Low';
        SET v_result = RefreshSearchIndexDataProc();
    END IF;
END
go

{# The event is created enabled on every upgrade. The preference can have a row for each user. #}
IF EXISTS (SELECT *
           FROM ZVAdminGroup.cf_pref_attribute a
           INNER JOIN ZVAdminGroup.cf_pref_attribute_value v ON v.preference_id = a.preference_id
           WHERE UPPER(a.preference_name) = 'ISAUTOREFRESH'
             AND v.preference_value = '0')
THEN
    ALTER EVENT ZVAdminGroup.RefreshSearchIndexDataOnIdleEvent DISABLE;
END IF
go

{# Answers 1 when it refreshed, 0 when it failed and 2 when another refresh holds the lock. After a success the lock
   row stays: the product removes it. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.RefreshSearchIndexDataProc()
RETURNS INTEGER
NOT DETERMINISTIC
BEGIN
    DECLARE v_result INTEGER;
    DECLARE v_locked BIT;

    IF EXISTS (SELECT * FROM LOCKS WHERE {{ lock_row }}) THEN
        RETURN 2;
    END IF;

    SET v_result = 1;
    SET v_locked = 0;
    BEGIN
        MESSAGE 'Start of the RefreshSearchIndexDataProc()';
        SET TEMPORARY OPTION blocking = 'Off';
        INSERT INTO LOCKS VALUES (0, 'ZVSearch Refresh', CONNECTION_PROPERTY('number'));
        SET v_locked = 1;
        COMMIT;

        IF LOCATE(PROPERTY('Platform'), 'Windows') > 0 THEN
            MESSAGE 'Start of the LaunchSearchIndexer()';
            CALL LaunchSearchIndexer();
            MESSAGE 'End of the LaunchSearchIndexer()';
        ELSE
            -- The view is slow and can fail, so the old copy serves searches until it has been read whole.
            SELECT {{ columns }}
            INTO #search_rows
            FROM v_search_data;
            TRUNCATE TABLE mv_search_data;
            INSERT INTO mv_search_data ({{ columns }})
            SELECT {{ columns }}
            FROM #search_rows;
            COMMIT;
        END IF;

        MERGE INTO cf_sysinfo
        USING (SELECT 'ZVSearchDataRefersh' AS setting_name,
                      CONVERT(LONG VARCHAR, CURRENT TIMESTAMP, 21) AS refreshed_at) AS latest
        ON cf_sysinfo.sysinfo_name = latest.setting_name
        WHEN NOT MATCHED THEN INSERT (sysinfo_name, sysinfo_value) VALUES (latest.setting_name, latest.refreshed_at)
        WHEN MATCHED THEN UPDATE SET sysinfo_value = latest.refreshed_at;
    EXCEPTION
        WHEN OTHERS THEN
            {{ report_error }}
            SET v_result = 0;
    END;
    SET TEMPORARY OPTION blocking = ;

    -- Left behind, the row would turn away every later refresh.
    IF v_result = 0 AND v_locked = 1 THEN
        BEGIN
            DELETE FROM LOCKS WHERE {{ lock_row }};
            COMMIT;
        EXCEPTION
            WHEN OTHERS THEN
                {{ report_error }}
        END;
    END IF;
    RETURN v_result;
END
go

{{ grant_execute('RefreshSearchIndexDataProc', 'ZVUserGroup') }}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.LaunchSearchIndexer()
BEGIN
    DECLARE v_connection INTEGER;

    SET v_connection = GetConnectionIdWithMsgCallback();
    IF v_connection <> -1 THEN
        EXECUTE IMMEDIATE 'MESSAGE ''DOINDEXING'' TO CLIENT FOR CONNECTION ' || v_connection || ' IMMEDIATE';
    ELSE
        DELETE FROM LOCKS WHERE {{ lock_row }};
        MESSAGE 'No connection with callback found';
    END IF;
END
go

{{ grant_execute('LaunchSearchIndexer', 'ZVUserGroup') }}

ALTER PROCEDURE ZVAdminGroup.LaunchSearchIndexer SET HIDDEN;
go
