{# Attachments of earnings: a protected rate in percent, and a longer court reference. #}
ALTER TABLE ZVAdminGroup.es_employee_attachments_payroll_item
    ADD protected_earnings_rate_is_percent BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_attachments_payroll_item ALTER court_reference_number VARCHAR(15) NULL;
go
