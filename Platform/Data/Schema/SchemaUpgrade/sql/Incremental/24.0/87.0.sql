{# The national-insurance code of payroll lines. #}
ALTER TABLE ZVAdminGroup.es_paycheck_lineitem ADD ni_code SMALLINT DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_liability_adjust_lineitem ADD ni_code SMALLINT DEFAULT NULL;
go
