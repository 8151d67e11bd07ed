{# Sick time used and accrued. #}
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD sick_used_time_current_paycheck NUMERIC(12,0) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD sick_accrued_ytd NUMERIC(12,0) DEFAULT NULL;
go
