{# 39.8: the hooks that the synchronization client dbmlsync calls by name, and what they share. The client passes its
   event data in the temporary table #hook_dict, which exists only while it runs a hook. #}

{# Runs the caller's block without waiting for other connections' locks, and restores the option on every way out.
   SET OPTION would take a variable's name for the value, hence the built statement. #}
{% macro without_blocking() %}
{% set restore = "EXECUTE IMMEDIATE 'SET TEMPORARY OPTION blocking = ''' || v_blocking || '''';" %}
    SET v_blocking = CONNECTION_PROPERTY('blocking');
    SET TEMPORARY OPTION blocking = 'Off';
    BEGIN
{{ caller() }}    EXCEPTION
        WHEN OTHERS THEN
            {{ restore }}
            RESIGNAL;
    END;
    {{ restore }}
{% endmacro %}
-- name: kHookDict
(IN p_name VARCHAR(128))
RETURNS VARCHAR(10240)
DETERMINISTIC
BEGIN
    DECLARE v_values VARCHAR(10240);

    SELECT IF COUNT(*) > 0 THEN LIST(value ORDER BY name) ELSE NULL ENDIF
    INTO v_values
    FROM #hook_dict
    WHERE UPPER(name) LIKE UPPER(p_name);
    RETURN v_values;
END
go

-- name: kCheckIfInSync
()
BEGIN
    DECLARE v_ignored VARCHAR(10240);

    SET v_ignored = hook_dict(NULL);
EXCEPTION
    WHEN OTHERS THEN
        SET TEMPORARY OPTION On_TSQL_error = 'stop';
        RAISERROR 30000 'You are not allowed to call this procedure outside of dbmlsync';
END
go

-- name: kSqlAuditLog
(IN p_target_script_version VARCHAR(256) DEFAULT NULL,
 IN p_SQL_text LONG VARCHAR DEFAULT NULL,
 IN p_SQL_code INTEGER DEFAULT hook_dict('SQL code'),
 IN p_SQL_state VARCHAR(5) DEFAULT hook_dict('SQL state'),
 IN p_SQL_message VARCHAR(4000) DEFAULT ERRORMSG(hook_dict('SQL state')))
BEGIN
    INSERT INTO ZVAdminGroup.patch_sql_audit_log
        (sync_user, sync_pubs, source_script_version, target_script_version, sql_text, sql_code, sql_state, sql_message)
    VALUES (hook_dict('MobiLink user'),
            hook_dict('publication_%'),
            hook_dict('script version'),
            p_target_script_version,
            p_SQL_text,
            p_SQL_code,
            p_SQL_state,
            p_SQL_message);
END
go

-- name: kSqlErrorHook
()
BEGIN
    CALL sql_audit_log(p_target_script_version = '<sp_hook_dbmlsync_sql_error>');
END
go

-- name: kAllErrorHook
()
BEGIN
    CALL sql_audit_log(p_target_script_version = '<sp_hook_dbmlsync_all_error>',
                       p_SQL_message = 'error id=' || hook_dict('error id') ||
                                       '; error message=' || hook_dict('error message'));
END
go

-- name: kDownloadBeginHook
()
BEGIN
    DECLARE v_blocking VARCHAR(3);

    CALL check_if_in_dbmlsync();

{% call without_blocking() %}
        -- With the table empty and locked, every patch that the upgrade hook finds came with this download.
        LOCK TABLE ZVAdminGroup.patch_sql_source WITH HOLD IN EXCLUSIVE MODE;
        DELETE FROM ZVAdminGroup.patch_sql_source;
        CREATE LOCAL TEMPORARY TABLE ZVAdminGroup.#hook_flag (flag INTEGER) ON COMMIT PRESERVE ROWS;
        INSERT INTO ZVAdminGroup.#hook_flag (flag) VALUES (1);
{% endcall %}
END
go

-- name: kSchemaUpgradeHook
()
BEGIN
    DECLARE v_blocking VARCHAR(3);
    DECLARE v_work LONG VARCHAR;
    DECLARE v_table_order LONG VARCHAR;
    DECLARE v_patch LONG VARCHAR;
    DECLARE v_target_version VARCHAR(256);
    DECLARE v_code INTEGER;
    DECLARE v_state VARCHAR(5);
    DECLARE v_message VARCHAR(4000);

    CALL check_if_in_dbmlsync();

    -- Goes on only after this connection's download hook. Temporary tables have ids from 0xFFF00000 up.
    BEGIN
        DECLARE not_prepared EXCEPTION FOR SQLSTATE '99001';

        IF NOT EXISTS (SELECT *
                       FROM sa_locks(CONNECTION_PROPERTY('Number'), 'ZVAdminGroup', 'patch_sql_source')
                       WHERE lock_duration = 'Connection'
                         AND lock_type = 'Exclusive')
           OR NOT EXISTS (SELECT * FROM ZVAdminGroup.#hook_flag)
           OR EXISTS (SELECT *
                      FROM sa_describe_query('SELECT flag FROM ZVAdminGroup.#hook_flag')
                      WHERE base_table_id < 4293918720)
        THEN
            SIGNAL not_prepared;
        END IF;
    EXCEPTION
        WHEN OTHERS THEN
            SET TEMPORARY OPTION On_TSQL_error = 'stop';
            RAISERROR 30001 'Flag Error';
    END;

{% call without_blocking() %}
        DROP TABLE ZVAdminGroup.#hook_flag;

        SELECT LOWER(sysinfo_value)
        INTO v_work
        FROM cf_sysinfo
        WHERE sysinfo_name = 'DbmlsyncSchemaUpgradeFlag';

        IF v_work = 'publish_patch' THEN
            IF NOT EXISTS (SELECT *
                           FROM SYS.SYSARTICLE a
                           INNER JOIN SYS.SYSPUBLICATION p ON p.publication_id = a.publication_id
                           INNER JOIN SYS.SYSUSER u ON u.user_id = p.creator
                           INNER JOIN SYS.SYSTAB t ON t.table_id = a.table_id
                           WHERE LOWER(p.publication_name) = 'zv_all'
                             AND LOWER(u.user_name) = 'zvadmingroup'
                             AND LOWER(t.table_name) = 'patch_sql_source')
            THEN
                ALTER PUBLICATION ZVAdminGroup.ZV_All
                    ADD TABLE ZVAdminGroup.patch_sql_source (sync_user, target_script_version, line, text),
                    ADD TABLE ZVAdminGroup.patch_sql_audit_log (id, sync_user, sync_time, sync_pubs,
                        source_script_version, target_script_version, sql_text, sql_code, sql_state, sql_message);
            END IF;

            SELECT s."option"
            INTO v_table_order
            FROM SYS.SYSSYNC s
            INNER JOIN SYS.SYSPUBLICATION p ON p.publication_id = s.publication_id
            INNER JOIN SYS.SYSUSER u ON u.user_id = p.creator
            WHERE LOWER(p.publication_name) = 'zv_all'
              AND LOWER(u.user_name) = 'zvadmingroup';
            SET v_table_order = (SELECT row_value
                                 FROM sa_split_list(v_table_order, ';')
                                 WHERE row_value LIKE 'TableOrder%=%'
                                    OR row_value LIKE 'tor%=%');
            SET v_table_order = (SELECT row_value FROM sa_split_list(v_table_order, '=') WHERE line_num = 2);

            IF NOT EXISTS (SELECT *
                           FROM sa_split_list(v_table_order, ',')
                           WHERE LOWER(row_value) IN ('patch_sql_source', 'patch_sql_audit_log'))
            THEN
                EXECUTE IMMEDIATE 'ALTER SYNCHRONIZATION SUBSCRIPTION TO ZVAdminGroup.ZV_All FOR "' ||
                    REPLACE(hook_dict('MobiLink user'), '"', '""') || '" MODIFY OPTION TableOrder = ''' ||
                    REPLACE(REPLACE(v_table_order, '\\', '\\\\'), '''', '''''') ||
                    ',patch_sql_source,patch_sql_audit_log''';
            END IF;

            UPDATE cf_sysinfo
            SET sysinfo_value = 'run_patch'
            WHERE sysinfo_name = 'DbmlsyncSchemaUpgradeFlag';
        ELSEIF v_work = 'run_patch' THEN
            SELECT LIST(text, '\n' ORDER BY line),
                   target_script_version
            INTO v_patch, v_target_version
            FROM ZVAdminGroup.patch_sql_source
            WHERE sync_user = hook_dict('MobiLink user')
            GROUP BY target_script_version;

            IF TRIM(v_patch) <> '' THEN
                -- A patch that fails is logged, and does not fail the synchronization.
                BEGIN
                    EXECUTE IMMEDIATE v_patch;
                    SELECT SQLCODE, SQLSTATE, ERRORMSG() INTO v_code, v_state, v_message;
                EXCEPTION
                    WHEN OTHERS THEN
                        SELECT SQLCODE, SQLSTATE, ERRORMSG() INTO v_code, v_state, v_message;
                END;
                CALL sql_audit_log(v_target_version, v_patch, v_code, v_state, v_message);
            END IF;
        END IF;
{% endcall %}
END
go
