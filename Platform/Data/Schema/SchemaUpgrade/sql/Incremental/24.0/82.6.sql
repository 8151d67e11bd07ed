{# Price rules again: validity dates are required, a scope is a condition, and quantity discounts go. #}
{% from 'Macros/price_rule_tables.sql' import item_table, rule_key, rule_table, table %}

{# No `go` here: the drops and the first creation travel as one text. #}
DROP TABLE IF EXISTS ZVAdminGroup.abmc_price_rule_qty_discount;
DROP TABLE IF EXISTS ZVAdminGroup.abmc_price_rule_item;
DROP TABLE IF EXISTS ZVAdminGroup.abmc_price_rule_scope_detail;
DROP TABLE IF EXISTS ZVAdminGroup.abmc_price_rule_scope;
DROP TABLE IF EXISTS ZVAdminGroup.abmc_price_rule;
{{ rule_table(from_date="DATE NOT NULL DEFAULT '0001-01-01'", to_date="DATE NOT NULL DEFAULT '9999-12-31'") }}

{% call table('abmc_price_rule_scope', key='price_rule_scope_id') %}
    price_rule_scope_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    entity_type_id SMALLINT NOT NULL,
    column_id SMALLINT NOT NULL,
    operator_id SMALLINT NOT NULL,
    value VARCHAR(4000) NULL,
    price_rule_id INTEGER NOT NULL,
    is_custom_field_bool BIT NOT NULL DEFAULT 0,
{% endcall %}
{{ rule_key('abmc_price_rule_scope') }}

{% call table('abmc_price_rule_scope_detail', key='price_rule_scope_id, entity_id') %}
    price_rule_scope_id INTEGER NOT NULL,
    entity_id INTEGER NOT NULL,
{% endcall %}
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail
    ADD NOT NULL FOREIGN KEY fkey_price_rule_scope_id (price_rule_scope_id)
        REFERENCES ZVAdminGroup.abmc_price_rule_scope (price_rule_scope_id) CHECK ON COMMIT;
go

{{ item_table() }}
