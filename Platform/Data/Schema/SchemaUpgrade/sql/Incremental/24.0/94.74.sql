{# This version changes no schema object. #}
SELECT 1;
go
