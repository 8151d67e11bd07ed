{# Records which price levels became which price rules. #}
ALTER TABLE ZVAdminGroup.abmc_price_level ADD migrated_to_rules_bool BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule ADD migrated_from_level_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule
    ADD FOREIGN KEY fkey_migrated_from_level_id (migrated_from_level_id)
        REFERENCES ZVAdminGroup.abmc_price_level (price_level_id) CHECK ON COMMIT;
go
