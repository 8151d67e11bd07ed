{# Payroll items that are, or depend on, qualifying earnings. #}
ALTER TABLE ZVAdminGroup.es_payroll_item ADD based_on_qualifying_earnings_bool BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_payroll_item ADD is_qualifying_earnings_bool BIT NOT NULL DEFAULT 0;
go
