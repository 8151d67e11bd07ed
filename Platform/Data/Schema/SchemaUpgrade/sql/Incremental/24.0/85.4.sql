{# A price rule needs no name. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule ALTER name VARCHAR(64) NULL;
go
