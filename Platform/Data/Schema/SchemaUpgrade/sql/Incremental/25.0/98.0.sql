{# This version changes no schema object. #}
-- The newest note becomes the preferred one with the data version, outside the schema steps.
SELECT 1;
go
