{# Unique list entries, the tables that pass custom fields to GetPriceRuleIDs, and required rule names. #}
{% from 'Macros/tables.sql' import grant_table_listed %}

CREATE UNIQUE INDEX ix_scope_detail_uq
    ON ZVAdminGroup.abmc_price_rule_scope_detail (price_rule_scope_id, entity_id, value);
go

CREATE GLOBAL TEMPORARY TABLE ZVAdminGroup.abmc_price_rule_item_cf (
    price_rule_item_cf_id INTEGER NOT NULL,
    field_value VARCHAR(4000) NOT NULL,
    PRIMARY KEY (price_rule_item_cf_id)
) NOT TRANSACTIONAL;
go
{{ grant_table_listed('abmc_price_rule_item_cf') }}

CREATE GLOBAL TEMPORARY TABLE ZVAdminGroup.abmc_price_rule_cust_cf (
    price_rule_cust_cf_id INTEGER NOT NULL,
    field_value VARCHAR(4000) NOT NULL,
    PRIMARY KEY (price_rule_cust_cf_id)
) NOT TRANSACTIONAL;
go
{{ grant_table_listed('abmc_price_rule_cust_cf') }}

{# 85.4 makes the name optional again, so a nameless rule is no reason to stop the upgrade. #}
BEGIN
    IF NOT EXISTS (SELECT 1 FROM ZVAdminGroup.abmc_price_rule WHERE name IS NULL) THEN
        ALTER TABLE ZVAdminGroup.abmc_price_rule ALTER name VARCHAR(64) NOT NULL;
    END IF;
END;
go
