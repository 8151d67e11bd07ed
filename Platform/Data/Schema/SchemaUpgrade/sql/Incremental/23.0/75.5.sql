{# The bin of transaction lines and serial numbers. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

{% for table in [
    'abmc_audit_lineitem',
    'abmc_bill_lineitem',
    'abmc_check_lineitem',
    'abmc_credit_cardcharge_lineitem',
    'abmc_credit_memo_lineitem',
    'abmc_estimate_lineitem',
    'abmc_item_assembly_lineitem',
    'abmc_inventory_adjust_lineitem',
    'abmc_invoice_lineitem',
    'abmc_purchase_order_lineitem',
    'abmc_sales_order_lineitem',
    'abmc_sales_receipt_lineitem',
    'abmc_statement_charge_lineitem',
    'abmc_inventory_transfer_lineitem',
    'abmc_sn',
] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD rsb_id INTEGER NULL;
go
{{ add_foreign_key(table, 'rsb_id', 'abmc_site', parent_column='site_id') }}
{% endfor %}

{# An interrupted attempt may have dropped the index already. #}
DROP INDEX IF EXISTS ZVAdminGroup.abmc_sn.ix_item_site_uq;
go
CREATE UNIQUE INDEX ix_item_site_uq ON ZVAdminGroup.abmc_sn (sn, item_id, site_id, rsb_id);
go
