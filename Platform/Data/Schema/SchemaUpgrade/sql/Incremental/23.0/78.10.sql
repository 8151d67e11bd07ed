{# The limit of a payroll item: 1 annual, 2 monthly, 3 permanent, otherwise none. #}
ALTER TABLE ZVAdminGroup.es_payroll_item ADD limit_type SMALLINT NOT NULL DEFAULT 0;
go
