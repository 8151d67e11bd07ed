{# More room for keys, card numbers, and identity and bank details. #}
ALTER TABLE ZVAdminGroup.abmc_key_permissions MODIFY cc_num_key VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_admin_master_key MODIFY admin_encrypt_master_key VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_customer_credit_card_info MODIFY encrypt_credit_card_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee ALTER social_security_num VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee ALTER social_insurance_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee ALTER national_insurance_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee ALTER birth_date VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_vendor_user ALTER bank_account_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_vendor_user ALTER tax_identifier VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_account_user ALTER bank_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_account_user ALTER routing_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_direct_deposit ALTER bank_account_num VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_direct_deposit ALTER bank_routing_num VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER passport_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER bank_account_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER bacs_reference_number VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ALTER sort_code VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_master_key MODIFY user_encrypt_master_key VARCHAR(513);
go
