{# The second pension-plan contribution, and dental insurance codes. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD second_c2_pp_ee_ytd NUMERIC(20,5) NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD second_c2_pp_co_ytd NUMERIC(20,5) NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD dental_insurance_code_employee SMALLINT NULL;
go
ALTER TABLE ZVAdminGroup.abmc_vendor_user ADD dental_insurance_code_vendor SMALLINT NULL;
go
