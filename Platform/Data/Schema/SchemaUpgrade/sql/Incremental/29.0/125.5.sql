{# How much sick time carries over. #}
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD sick_carry_over_limit NUMERIC(12,0) DEFAULT NULL;
go
