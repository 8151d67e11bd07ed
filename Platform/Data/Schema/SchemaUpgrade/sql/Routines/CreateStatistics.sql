{# 26.11: has the server gather statistics on every table of the schema owner. It never raises an error. #}
-- name: kCreateStatistics
()
ON EXCEPTION RESUME
BEGIN
    FOR statistics_loop AS statistics_cursor NO SCROLL CURSOR FOR
        SELECT table_name
        FROM systable
        WHERE table_type = 'BASE'
          AND creator = (SELECT user_id
                         FROM sysuserperms
                         WHERE user_name = (SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'ZvTableOwner'))
        FOR READ ONLY
    DO
        MESSAGE 'Collecting ', table_name, '...' TO CLIENT DEBUG ONLY;
        EXECUTE IMMEDIATE 'CREATE STATISTICS ON "' || REPLACE(table_name, '"', '""') || '"';
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'CreateStatistics: exception (SQLCODE=', SQLCODE, ', ', ERRORMSG(),
                ') in statistics_loop -- skipping statistics generation' TO CONSOLE;
END
go
