{# The price-rule tables that steps 82.4 and 82.6 both create. These are released: what a step renders from them
   changes only by an argument that that step alone passes, and only where a first attempt sees no difference. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

{# Four statements. The caller gives the columns that precede the common ones. With restore_key, a table that is
   already there but has lost its primary key gets it back before the creation answers that the table exists. #}
{% macro table(name, key, restore_key=false) %}
{% if restore_key %}
BEGIN
    IF EXISTS (SELECT 1 FROM SYS.SYSCOLUMNS WHERE creator = 'ZVAdminGroup' AND tname = '{{ name }}')
       AND NOT EXISTS (SELECT 1
                         FROM SYS.SYSCOLUMNS
                        WHERE creator = 'ZVAdminGroup' AND tname = '{{ name }}' AND in_primary_key = 'Y') THEN
        ALTER TABLE ZVAdminGroup.{{ name }} ADD PRIMARY KEY ({{ key }});
    END IF;
{% endif %}
CREATE TABLE ZVAdminGroup.{{ name }} (
{{ caller() }}    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER NULL,
    modtimestamp_tms INTEGER NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY ({{ key }})
);
{% if restore_key %}
END;
{% endif %}
go
{{ comment_area(name, 'EDL') }}
{{ grant_table_listed(name) }}
{% endmacro %}

{# One statement: ties the rows of a table to the rule that they belong to. #}
{% macro rule_key(name) %}
ALTER TABLE ZVAdminGroup.{{ name }}
    ADD NOT NULL FOREIGN KEY fkey_price_rule_id (price_rule_id)
        REFERENCES ZVAdminGroup.abmc_price_rule (price_rule_id) CHECK ON COMMIT;
go
{% endmacro %}

{# Five statements. The arguments are the definitions of the two date columns. #}
{% macro rule_table(from_date, to_date, restore_key=false) %}
{% call table('abmc_price_rule', key='price_rule_id', restore_key=restore_key) %}
    price_rule_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    name VARCHAR(64) NULL,
    price_rule_type SMALLINT NOT NULL DEFAULT 1,
    round_offset_amt NUMERIC(20,5) NULL,
    round_to_amount_amt NUMERIC(20,5) NULL,
    rounding_method_type SMALLINT NULL,
    currency_id INTEGER NULL,
    description VARCHAR(65) NULL,
    from_date {{ from_date }},
    to_date {{ to_date }},
    qty_low NUMERIC(20,5) NULL,
    qty_max NUMERIC(20,5) NULL,
    calc_price_low NUMERIC(20,5) NULL,
    calc_price_max NUMERIC(20,5) NULL,
    calc_method_type SMALLINT NOT NULL DEFAULT 1,
    value_pct NUMERIC(20,5) NULL,
    value_amt NUMERIC(20,5) NULL,
    unit_id INTEGER NULL,
    is_less_cost_bool BIT NOT NULL DEFAULT 0,
    is_exclusive_bool BIT NOT NULL DEFAULT 0,
    is_hidden_bool BIT NOT NULL DEFAULT 0,
    is_deleted_bool BIT NOT NULL DEFAULT 0,
    is_delete_pending_bool BIT NOT NULL DEFAULT 0,
{% endcall %}
ALTER TABLE ZVAdminGroup.abmc_price_rule
    ADD FOREIGN KEY fkey_price_rule_unit_id (unit_id)
        REFERENCES ZVAdminGroup.abmc_unit (unit_id) CHECK ON COMMIT;
go
{% endmacro %}

{# Six statements: a rule's own prices for single items. #}
{% macro item_table() %}
{% call table('abmc_price_rule_item', key='price_rule_id, item_id') %}
    price_rule_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    computed_price_amt NUMERIC(20,5) NULL,
{% endcall %}
{{ rule_key('abmc_price_rule_item') }}
ALTER TABLE ZVAdminGroup.abmc_price_rule_item
    ADD NOT NULL FOREIGN KEY fkey_item_id (item_id)
        REFERENCES ZVAdminGroup.abmc_item_user (item_id) CHECK ON COMMIT;
go
{% endmacro %}
