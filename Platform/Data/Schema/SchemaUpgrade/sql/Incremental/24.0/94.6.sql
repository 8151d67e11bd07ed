{# Price rules may include inactive records. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope ADD include_inactive_bool BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule ADD include_inactive_for_overrides_bool BIT NOT NULL DEFAULT 0;
go
