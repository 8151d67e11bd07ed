{# Item sites get a name, and may lack their site or item. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

ALTER TABLE ZVAdminGroup.abmc_item_site ADD name VARCHAR(63);
go

{# As a foreign key, whose absence after an interrupted attempt counts as done; that of a constraint does not. #}
ALTER TABLE ZVAdminGroup.abmc_item_site DROP FOREIGN KEY fkey_site_id;
go
ALTER TABLE ZVAdminGroup.abmc_item_site DROP FOREIGN KEY fkey_item_id;
go
ALTER TABLE ZVAdminGroup.abmc_item_site ALTER site_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_item_site ALTER item_id INTEGER NULL;
go
{{ add_foreign_key('abmc_item_site', 'site_id', 'abmc_site') }}
{{ add_foreign_key('abmc_item_site', 'item_id', 'abmc_item_user') }}
