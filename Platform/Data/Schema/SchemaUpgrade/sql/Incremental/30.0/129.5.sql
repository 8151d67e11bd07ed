{# Federal withholding by the new W-4 form. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD fed_deduction_amt NUMERIC(20,5) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD fed_dependent_amt NUMERIC(20,5) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD fed_other_income_amt NUMERIC(20,5) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD fed_w4_employee_pref SMALLINT NOT NULL DEFAULT 1;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD fed_multiple_job_bool BIT NOT NULL DEFAULT 0;
go
