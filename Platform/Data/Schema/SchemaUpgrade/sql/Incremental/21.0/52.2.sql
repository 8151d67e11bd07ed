{# Item sites get a name, and may lack their site or item. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

ALTER TABLE ZVAdminGroup.abmc_item_site ADD name VARCHAR(63);
go

ALTER TABLE ZVAdminGroup.abmc_item_site DROP CONSTRAINT fkey_site_id;
go
ALTER TABLE ZVAdminGroup.abmc_item_site DROP CONSTRAINT fkey_item_id;
go
ALTER TABLE ZVAdminGroup.abmc_item_site ALTER site_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_item_site ALTER item_id INTEGER NULL;
go
{{ add_foreign_key('abmc_item_site', 'site_id', 'abmc_site') }}
{{ add_foreign_key('abmc_item_site', 'item_id', 'abmc_item_user') }}
