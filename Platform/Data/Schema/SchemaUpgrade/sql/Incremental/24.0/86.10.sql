{# The subitem flag of a price rule's condition. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope ADD has_subitem_bool BIT NOT NULL DEFAULT 0;
go
