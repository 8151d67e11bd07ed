{# Payroll flags for directors and for irregular employment. #}
ALTER TABLE ZVAdminGroup.es_liability_adjust_header ADD is_director_annualization_bool BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD should_irregular_employment_send_bool BIT NOT NULL DEFAULT 0;
go
