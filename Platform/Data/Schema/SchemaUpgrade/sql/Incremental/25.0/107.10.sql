{# Shared parental pay: the partner, the weeks agreed, and notes on the paycheck. #}
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD shpp_partner_nino VARCHAR(9) NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD shpp_partner_forename1 VARCHAR(35) NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD shpp_partner_forename2 VARCHAR(35) NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD shpp_partner_surname VARCHAR(35) NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD shpp_partner_initials VARCHAR(5) NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD shpp_weeks_agreed SMALLINT NULL;
go
ALTER TABLE ZVAdminGroup.es_paycheck_lineitem ADD shpp_notes VARCHAR(100) NULL;
go
