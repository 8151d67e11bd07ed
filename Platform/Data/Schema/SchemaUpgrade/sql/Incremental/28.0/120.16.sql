{# Room for employees' identity and bank details in encrypted form. #}
ALTER TABLE ZVAdminGroup.es_employee ALTER national_insurance_number VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_employee ALTER birth_date VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_direct_deposit ALTER bank_account_num VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_direct_deposit ALTER bank_routing_num VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER passport_number VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER bank_account_number VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER bacs_reference_number VARCHAR(257);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER sort_code VARCHAR(257);
go
