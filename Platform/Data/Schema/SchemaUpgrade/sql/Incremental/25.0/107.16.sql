{# The weeks of adoption pay at the maximum rate. #}
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD sap_weeks_paid_at_max_rate SMALLINT NULL;
go
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD SAP_weeks_paid_at_max_rate SMALLINT NULL;
go
