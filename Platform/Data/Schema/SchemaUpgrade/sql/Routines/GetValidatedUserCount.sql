{# Counts the login records whose user still has a live connection. #}
{% from 'Macros/routines.sql' import each_live_connection, log_exception %}
-- name: kGetValidatedUserCount
(OUT userCount integer)
BEGIN
    DECLARE msgPre       CHAR(5);
    DECLARE activeConCnt INT;
    DECLARE connId       INT;
    DECLARE connName     VARCHAR(4096);
    DECLARE userName     CHAR(128);

    SET userCount = 0;
    SET msgPre = 'GVC: ';
    CALL SetDBSemaphore(msgPre);
    FOR l1 AS c1 CURSOR FOR SELECT user_name AS aUser FROM abmc_current_users DO
        SET activeConCnt = 0;
        {% call each_live_connection(8) %}
            IF userName = aUser THEN
                SET activeConCnt = activeConCnt + 1;
            END IF;
        {% endcall %}
        IF activeConCnt > 0 THEN
            SET userCount = userCount + 1;
        END IF;
    END FOR;
    CALL ReleaseDBSemaphore(msgPre);
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception('GetValidatedUserCount') }}
        RESIGNAL;
END
go
