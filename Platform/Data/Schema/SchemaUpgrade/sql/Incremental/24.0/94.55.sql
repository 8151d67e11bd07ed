{# Marks the payroll items of qualified pension schemes. #}
ALTER TABLE ZVAdminGroup.es_payroll_item ADD is_qualified_pension_scheme_bool BIT NOT NULL DEFAULT 0;
go
