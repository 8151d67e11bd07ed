{# How far an employee has come with self-setup. #}
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD self_setup_status SMALLINT NOT NULL DEFAULT 0;
go
