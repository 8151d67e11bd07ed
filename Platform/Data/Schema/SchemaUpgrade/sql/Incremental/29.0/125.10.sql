{# An employee's tax regime, and postgraduate loans. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD tax_regime_country SMALLINT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD is_subject_to_collection_postgraduate_loan_bool BIT NOT NULL DEFAULT 0;
go
