{# Pensionable income for the year to date. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD pensionable_income_ytd NUMERIC(20,5) NOT NULL DEFAULT 0;
go
