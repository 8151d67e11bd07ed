{# Advanced reporting builds on the report views, and walks deep hierarchies. #}
BEGIN
    GRANT MEMBERSHIP IN GROUP ZVReportAdminGroup TO ZVAdvancedReportGroup;
    SET OPTION PUBLIC.max_recursive_iterations = 1000;
EXCEPTION
    WHEN OTHERS THEN
END;
go
