{# Deleting a price rule's condition deletes its entries. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail DROP FOREIGN KEY fkey_price_rule_scope_id;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail
    ADD NOT NULL FOREIGN KEY fkey_price_rule_scope_id (price_rule_scope_id)
        REFERENCES ZVAdminGroup.abmc_price_rule_scope (price_rule_scope_id) ON DELETE CASCADE CHECK ON COMMIT;
go
