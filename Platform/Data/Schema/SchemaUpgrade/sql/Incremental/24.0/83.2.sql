{# Indexes for finding the price rules that apply. #}
-- This step creates indexes on the price rule scope entities.
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope DROP is_custom_field_bool;
go
CREATE INDEX search_ix ON ZVAdminGroup.abmc_price_rule_scope (entity_type_id, column_id, operator_id);
go
CREATE INDEX entity_ix ON ZVAdminGroup.abmc_price_rule_scope_detail (entity_id);
go
CREATE INDEX value_ix ON ZVAdminGroup.abmc_price_rule_scope_detail (value);
go
