{# The vendor of the item on a sales line. #}
{% for form in ['invoice', 'estimate', 'sales_order', 'sales_receipt'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem ADD txn_item_vendor_id INTEGER NULL;
go
{% endfor %}
