-- The first steps give these their real bodies with ALTER, so they only have to exist.

CREATE PROCEDURE ZVAdminGroup.LoginProc()
BEGIN
END
go

CREATE PROCEDURE ZVAdminGroup.GetFileMetaData()
BEGIN
    DECLARE INVALID_LOGON EXCEPTION FOR SQLSTATE '28000';

    SIGNAL INVALID_LOGON;
END
go

CREATE PROCEDURE ZVAdminGroup.ClearUser(IN msgPre CHAR(5), IN thisUser CHAR(128), IN logLockData INT)
BEGIN
END
go

CREATE PROCEDURE ZVAdminGroup.RemoveOrphanLocks(IN msgPre CHAR(5), IN logLockData INT)
BEGIN
END
go

CREATE EVENT ZVAdminGroup.HandleDisconnectionEvent
TYPE Disconnect
HANDLER
BEGIN
END
go
