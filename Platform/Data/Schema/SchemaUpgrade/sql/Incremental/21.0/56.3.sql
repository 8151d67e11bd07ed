{# A placeholder. #}
SELECT 1;
go
