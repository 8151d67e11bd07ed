-- Who may use what, and which procedure greets a new connection.

-- Every table of the schema, so that a table added to the baseline needs no grant of its own.
BEGIN
    FOR each_table AS table_cursor CURSOR FOR
        SELECT t.table_name AS tableName
        FROM SYS.SYSTABLE t
        JOIN SYS.SYSUSERPERM u ON u.user_id = t.creator
        WHERE u.user_name = 'ZVAdminGroup'
    DO
        EXECUTE IMMEDIATE 'GRANT ALL ON ZVAdminGroup.' || tableName || ' TO ZVAdminGroup';
        EXECUTE IMMEDIATE 'GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.' || tableName || ' TO ZVUserGroup';
    END FOR;
END
go

GRANT EXECUTE ON ZVAdminGroup.LoginProc TO PUBLIC
go
SET OPTION PUBLIC.login_procedure = 'ZVAdminGroup.LoginProc'
go

GRANT EXECUTE ON ZVAdminGroup.GetFileMetaData TO metadata_user
go
SET OPTION metadata_user.login_procedure = 'ZVAdminGroup.GetFileMetaData'
go
