{# What removes the login records and locks that ended connections leave behind. Callers hold the login semaphore. #}
{% from 'Macros/routines.sql' import each_live_connection, log_exception, named_versions %}

{# Clears a user who has exactly the expected number of live connections. #}
{% macro clear_user(version) %}
{% set parameter, expected = ('', '0') if version < (4, 0) else ('in context int, ', 'contextConCnt') if version < (7, 0)
                             else ('in maxActiveConCnt int, ', 'maxActiveConCnt') %}
(in msgPre char(5), in thisUser char(128), {{ parameter }}in logLockData int){{ ' ' if version >= (7, 0) else '' }}
BEGIN
    DECLARE connId          INT;
    DECLARE locks           INT;
    DECLARE glocks          INT;
    DECLARE users           INT;
    DECLARE usrActiveConCnt INT;
    DECLARE userName        CHAR(128);
    DECLARE connName        VARCHAR(4096);
    {% if expected == 'contextConCnt' %}
    DECLARE contextConCnt   INT;

    SET contextConCnt = CASE context WHEN 0 THEN 0 ELSE 1 END;
    {% endif %}

    SET usrActiveConCnt = 0;
    {% call each_live_connection(4) %}
        IF userName = thisUser THEN
            SET usrActiveConCnt = usrActiveConCnt + 1;
        END IF;
    {% endcall %}

    IF usrActiveConCnt = {{ expected }} THEN
        -- The locks go first: they are found through the login record.
        {% for table, counter in [('locks', 'locks'), ('global_locks', 'glocks')] %}
        DELETE FROM {{ table }}
         WHERE lock_userid IN (SELECT lock_userid FROM abmc_current_users WHERE user_name = thisUser AND lock_userid <> 0);
        SET {{ counter }} = @@rowcount;
        {% endfor %}
        DELETE FROM abmc_current_users WHERE user_name = thisUser;
        SET users = @@rowcount;
        IF locks > 0 OR glocks > 0 OR users > 0 THEN
            MESSAGE msgPre, 'Cleanup for ', thisUser, ' (', locks, '/', glocks, '/', users, ')';
        END IF;
    END IF;
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception('ClearUser') }}
        RESIGNAL;
END
{%- endmacro %}

{{ named_versions('ClearUser', clear_user, [(1, 7), (4, 0), (7, 0)]) }}

{% macro remove_orphan_locks(version) %}
{% set counter = 'oddUserCnt' if version < (7, 0) else 'oddUsersCnt' %}
{% set orphaned = 'lock_userid NOT IN (SELECT lock_userid FROM abmc_current_users)' %}
(in msgPre char(5), in logLockData int){{ ' ' }}
BEGIN
    DECLARE locks  INT;
    DECLARE glocks INT;
    DECLARE {{ counter }} INT;
    DECLARE stmt   VARCHAR(512);

    {% if version >= (7, 0) %}
    SET locks = 0;
    SET glocks = 0;
    SET {{ counter }} = 0;
    {% endif %}
    {% if version < (1, 7) %}
    IF logLockData = 1 THEN
        {% for table, values, filter in [('locks', 'NULL, lock_recval', ''),
                                         ('global_locks', 'lock_count, NULL', ' AND lock_count > 0')] %}
        SET stmt = 'INSERT INTO LOCK_TRACE (locktr_key, locktr_userid, locktr_count, locktr_recval, locktr_time, locktr_type)'
                || ' SELECT lock_key, lock_userid, {{ values }}, CURRENT UTC TIMESTAMP, ''O'''
                || ' FROM {{ table }} WHERE {{ orphaned }}{{ filter }}';
        EXECUTE IMMEDIATE stmt;
        {% endfor %}
    END IF;

    {% endif %}
    -- A user whose lock identity is not recorded yet may own any of the locks.
    SELECT COUNT(*) INTO {{ counter }} FROM abmc_current_users WHERE lock_userid = 0;
    IF {{ counter }} = 0 THEN
        {% for table, removed in [('locks', 'locks'), ('global_locks', 'glocks')] %}
        SET stmt = 'DELETE FROM {{ table }} WHERE {{ orphaned }}';
        EXECUTE IMMEDIATE stmt;
        SET {{ removed }} = @@rowcount;
        {% endfor %}
        IF locks > 0 OR glocks > 0 THEN
            MESSAGE msgPre, 'Removed orphan locks: ', locks, '/', glocks, '.';
        END IF;
    ELSE
        MESSAGE msgPre, 'Users {{ 'with lock_userid ' if version >= (7, 0) else '' }}in init state: ', {{ counter }}, '.';
    END IF;
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception('RemoveOrphanLocks') }}
        RESIGNAL;
END
{%- endmacro %}

{{ named_versions('RemoveOrphanLocks', remove_orphan_locks, [(1, 5), (1, 7), (7, 0), (30, 1)]) }}

{# The handler of HandleDisconnectionEvent. For speed it cleans up after this user only; logins sweep the others. #}
{% macro disconnection_handler(version) %}
{% set limit = none if version < (4, 0) else 'context' if version < (7, 0) else 'maxActiveConCnt' %}
{% set tells_clients = version >= (104, 0) %}
{% set clean_up %}
IF UserHasConn(msgPre, thisUser) = 0 THEN
    {% if limit == 'maxActiveConCnt' %}
    SET {{ limit }} = 0;
    {% endif %}
    CALL ClearUser(msgPre, thisUser, {{ limit ~ ', ' if limit else '' }}logLockData);
    CALL RemoveOrphanLocks(msgPre, logLockData);
    IF thisUser <> 'DataRecovery' THEN
        CALL UpdateRecoveryData(msgPre);
    END IF;
END IF;
{%- endset %}
BEGIN
    DECLARE msgPre      CHAR(5);
    DECLARE thisUser    CHAR(128);
    DECLARE logLockData INT;
    DECLARE displayUsr  VARCHAR(128);
    {% if limit %}
    DECLARE {{ limit }} INT;
    {% endif %}
    {% if tells_clients %}
    DECLARE msgBody     VARCHAR(1800);
    DECLARE control     INT;
    {% endif %}

    SET msgPre = 'DIS: ';
    SET logLockData = 0;
    {% if limit == 'context' %}
    SET context = 0;
    {% endif %}
    SELECT event_parameter('User') INTO thisUser;
    SET displayUsr = thisUser;

    IF thisUser = 'metadata_user' THEN
        MESSAGE msgPre, 'Disconnect for MTA';
    ELSE
        MESSAGE msgPre, 'Disconnect for ', displayUsr;
        CALL SetDBSemaphore(msgPre);
        {% if tells_clients %}
        BEGIN
            {{ clean_up | indent(12) }}
        EXCEPTION
            WHEN OTHERS THEN
                CALL ReleaseDBSemaphore(msgPre);
                RESIGNAL;
        END;
        {% else %}
        {{ clean_up | indent(8) }}
        {% endif %}
        CALL ReleaseDBSemaphore(msgPre);
    END IF;
    {% if tells_clients %}

    -- The user's name, escaped for JSON.
    SET msgBody = REPLACE(REPLACE(event_parameter('User'), '\\', '\\\\'), '"', '\\"');
    SET control = 1;
    WHILE control < 32 LOOP
        SET msgBody = REPLACE(msgBody, CHAR(control), STRING('\\u', RIGHT(INTTOHEX(control), 4)));
        SET control = control + 1;
    END LOOP;
    SET msgBody = STRING('{"number":', event_parameter('ConnectionID'), ',"name":"', msgBody, '"}');
    CALL MessageIPCClients('ZV_IPC_USER_DISCONNECT', msgBody);
    {% endif %}
END
{%- endmacro %}

{{ named_versions('DisconnectionHandler', disconnection_handler, [(1, 8), (4, 0), (7, 0)]) }}
