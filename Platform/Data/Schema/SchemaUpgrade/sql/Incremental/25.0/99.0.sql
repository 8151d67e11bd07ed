{# This version changes no schema object. #}
-- As in 98.0, the change is made with the data version.
SELECT 1;
go
