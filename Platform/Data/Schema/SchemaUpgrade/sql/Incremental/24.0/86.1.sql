{# A price rule without a start date starts in 1901. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule ALTER from_date DATE NOT NULL DEFAULT '1901-01-01';
go
