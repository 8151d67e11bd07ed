{# A site for seven kinds of transaction. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

{% for header in [
    'abmc_credit_memo_header',
    'abmc_estimate_header',
    'abmc_invoice_header',
    'abmc_purchase_order_header',
    'abmc_sales_order_header',
    'abmc_sales_receipt_header',
    'abmc_inventory_adjust_header',
] %}
ALTER TABLE ZVAdminGroup.{{ header }} ADD site_id INTEGER NULL;
go
{{ add_foreign_key(header, 'site_id', 'abmc_site') }}
{% endfor %}
