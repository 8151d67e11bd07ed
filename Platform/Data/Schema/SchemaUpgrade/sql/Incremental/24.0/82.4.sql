{# Price rules in their first layout, and the link from sales lines to the note of the rule that priced them. #}
{% from 'Macros/price_rule_tables.sql' import item_table, rule_key, rule_table, table %}

{# A later step deletes and adds again the rules' primary key. Interrupted in between, a file that upgrades again from
   before this step would find no key for the foreign keys below to reference. #}
{{ rule_table(from_date='DATE NULL', to_date='DATE NULL', restore_key=true) }}

{% call table('abmc_price_rule_scope', key='list_type, price_rule_id') %}
    list_type SMALLINT NOT NULL,
    price_rule_id INTEGER NOT NULL,
    is_excluded_bool BIT NOT NULL DEFAULT 0,
{% endcall %}
{{ rule_key('abmc_price_rule_scope') }}

{% call table('abmc_price_rule_scope_detail', key='list_id, list_type, price_rule_id') %}
    list_id INTEGER NOT NULL,
    list_type SMALLINT NOT NULL,
    price_rule_id INTEGER NOT NULL,
{% endcall %}
ALTER TABLE ZVAdminGroup.abmc_price_rule_scope_detail
    ADD NOT NULL FOREIGN KEY fkey_price_rule_scope_id (list_type, price_rule_id)
        REFERENCES ZVAdminGroup.abmc_price_rule_scope (list_type, price_rule_id) CHECK ON COMMIT;
go

{{ item_table() }}

{% call table('abmc_price_rule_qty_discount', key='item_id, price_rule_id') %}
    item_id INTEGER NOT NULL,
    price_rule_id INTEGER NOT NULL,
    seq_order SMALLINT NOT NULL DEFAULT 1,
{% endcall %}
ALTER TABLE ZVAdminGroup.abmc_price_rule_qty_discount
    ADD NOT NULL FOREIGN KEY fkey_item_id (item_id)
        REFERENCES ZVAdminGroup.abmc_item_user (item_id) CHECK ON COMMIT;
go
ALTER TABLE ZVAdminGroup.abmc_price_rule_qty_discount
    ADD FOREIGN KEY fkey_price_rule_id (price_rule_id)
        REFERENCES ZVAdminGroup.abmc_price_rule (price_rule_id) CHECK ON COMMIT;
go

{% call table('abmc_price_rule_note', key='price_rule_note_id') %}
    price_rule_note_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    note VARCHAR(4000) NULL,
{% endcall %}

{% for form in ['statement_charge', 'sales_receipt', 'invoice', 'customer_refund', 'credit_memo', 'estimate',
                'sales_order'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem
    ADD original_amount_amt NUMERIC(20,5) NULL,
    ADD price_rule_note_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem
    ADD FOREIGN KEY fkey_price_rule_note_id (price_rule_note_id)
        REFERENCES ZVAdminGroup.abmc_price_rule_note (price_rule_note_id) CHECK ON COMMIT;
go
{% endfor %}
