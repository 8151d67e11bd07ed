{# Creates the option that lets synchronized tables be altered. #}
BEGIN
    IF NOT EXISTS (SELECT 1 FROM SYS.SYSOPTIONS WHERE "option" = 'allow_sync_table_alter') THEN
        SET OPTION PUBLIC.allow_sync_table_alter = 'yyy';
    END IF;
END;
go
