{# The default bins of an item at a site. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

ALTER TABLE ZVAdminGroup.abmc_item_site ADD default_purchase_bin_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_item_site ADD default_sales_bin_id INTEGER NULL;
go
{{ add_foreign_key('abmc_item_site', 'default_purchase_bin_id', 'abmc_site',
                   parent_column='site_id', name='fkey_purchase_bin_id') }}
{{ add_foreign_key('abmc_item_site', 'default_sales_bin_id', 'abmc_site',
                   parent_column='site_id', name='fkey_sales_bin_id') }}
