{# The qualifying earnings of a pension assessment. #}
ALTER TABLE ZVAdminGroup.es_pensions_assessment_history ADD qualifying_earnings_amount NUMERIC(20,5) NULL;
go
