{# Sales lines keep their price before any rule; refunds and credit memos take no price rules. #}
{% for form in ['statement_charge', 'sales_receipt', 'invoice', 'estimate', 'sales_order'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem RENAME original_amount_amt TO base_unit_price_qnty;
go
{% endfor %}

{% for form in ['customer_refund', 'credit_memo'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem DROP original_amount_amt;
go
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem DROP FOREIGN KEY fkey_price_rule_note_id;
go
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem DROP price_rule_note_id;
go
{% endfor %}
