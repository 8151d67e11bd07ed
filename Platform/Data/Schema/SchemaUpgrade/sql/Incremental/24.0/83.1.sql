{# The entries of a price rule's condition get a key of their own, and may hold a text in place of an id. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail DELETE PRIMARY KEY;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail
    ADD price_rule_scope_detail_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    ALTER entity_id INTEGER NULL,
    ADD value VARCHAR(4000) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail ADD PRIMARY KEY (price_rule_scope_detail_id);
go

{# The foreign keys to the rules go with this key; 86.6 brings them back. #}
ALTER TABLE ZVAdminGroup.abmc_price_rule DELETE PRIMARY KEY;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule ALTER price_rule_id INTEGER NOT NULL;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule ADD PRIMARY KEY (price_rule_id);
go
