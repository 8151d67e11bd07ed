-- Routines that the login procedure and the disconnection handler call and that no step touches.

-- The row lock is the semaphore: a second caller waits for it, and it cannot outlive the holder's transaction.
CREATE PROCEDURE ZVAdminGroup.SetDBSemaphore(IN msgPre CHAR(5))
BEGIN
    UPDATE ZVAdminGroup.db_semaphore SET holder = connection_property('Number');
END
go

CREATE PROCEDURE ZVAdminGroup.ReleaseDBSemaphore(IN msgPre CHAR(5))
BEGIN
    UPDATE ZVAdminGroup.db_semaphore SET holder = NULL;
    COMMIT;
END
go

CREATE FUNCTION ZVAdminGroup.LogLockDataFlag()
RETURNS INTEGER
BEGIN
    DECLARE flag INTEGER;

    SELECT CAST(sysinfo_value AS INTEGER) INTO flag
    FROM ZVAdminGroup.cf_sysinfo
    WHERE sysinfo_name = 'LogLockData';
    RETURN ISNULL(flag, 0);
END
go

-- The connection pool's probes do not count as the user's connections.
CREATE FUNCTION ZVAdminGroup.UserHasConn(IN msgPre CHAR(5), IN thisUser CHAR(128))
RETURNS INTEGER
BEGIN
    DECLARE connId INTEGER;

    SET connId = NEXT_CONNECTION(NULL);
    WHILE connId IS NOT NULL LOOP
        IF connection_property('UserId', connId) = thisUser
           AND LOCATE(ISNULL(connection_property('Name', connId), ''), 'ZVConnectionPool-Probe') = 0 THEN
            RETURN 1;
        END IF;
        SET connId = NEXT_CONNECTION(connId);
    END LOOP;
    RETURN 0;
END
go

CREATE PROCEDURE ZVAdminGroup.UpdateRecoveryData(IN msgPre CHAR(5))
BEGIN
    UPDATE ZVAdminGroup.cf_sysinfo
    SET sysinfo_value = CAST(sysinfo_value AS INTEGER) + 1
    WHERE sysinfo_name = 'UserSessionCount';
END
go

-- The stand-in stores user names as they are shown.
CREATE PROCEDURE ZVAdminGroup.DecodeUserName(IN msgPre CHAR(5), INOUT displayUsr VARCHAR(128))
BEGIN
    SET displayUsr = TRIM(displayUsr);
END
go
