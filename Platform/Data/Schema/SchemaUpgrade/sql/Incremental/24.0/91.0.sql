{# A price level may give an item's price as a percentage. #}
ALTER TABLE ZVAdminGroup.abmc_price_level_item ALTER computed_price_amt NUMERIC(20,5) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_price_level_item ADD computed_price_pct NUMERIC(20,5) NULL;
go
