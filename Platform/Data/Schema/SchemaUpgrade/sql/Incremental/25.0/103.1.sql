{# The manufacturer's part number on the lines that lacked it. #}
{% for form in ['bill', 'check', 'credit_cardcharge', 'estimate', 'invoice', 'item_assembly', 'sales_order',
                'sales_receipt'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem ADD manufacturer_part_num VARCHAR(32) NULL;
go
{% endfor %}
