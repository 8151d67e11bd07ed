{# A procedure that clears the attachment flag in every table that has it. #}
CREATE PROCEDURE ZVAdminGroup.ClearHasAttachments()
BEGIN
    DECLARE stmt CHAR(256);

    FOR flagged AS flaggedCursor NO SCROLL CURSOR FOR
        SELECT tname AS tableName
          FROM sys.syscolumns
         WHERE LOWER(cname) = 'has_attachments_bool' AND creator = 'ZVAdminGroup' AND LOWER(coltype) = 'bit'
           FOR READ ONLY
    DO
        SET stmt = 'UPDATE ZVAdminGroup."' || REPLACE(tableName, '"', '""') || '" SET has_attachments_bool = 0';
        EXECUTE IMMEDIATE WITH ESCAPES OFF stmt;
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'EXCEPTION: Exception occurred in ClearHasAttachments(', SQLSTATE, ').';
        RESIGNAL;
END;
go
GRANT EXECUTE ON ZVAdminGroup.ClearHasAttachments TO ZVUserGroup;
go
