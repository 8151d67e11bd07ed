{# A class for names, items and accounts; vendors and customers without terms hold NULL in place of 0. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

ALTER TABLE ZVAdminGroup.abmc_vendor_user ADD class_id INTEGER NULL;
go
{{ add_foreign_key('abmc_vendor_user', 'class_id', 'abmc_class') }}

UPDATE ZVAdminGroup.abmc_vendor_user SET terms_id = NULL WHERE terms_id = 0;

ALTER TABLE ZVAdminGroup.abmc_customer_user ADD class_id INTEGER NULL;
go
{{ add_foreign_key('abmc_customer_user', 'class_id', 'abmc_class') }}

UPDATE ZVAdminGroup.abmc_customer_user SET terms_id = NULL WHERE terms_id = 0;

ALTER TABLE ZVAdminGroup.abmc_item_user ADD class_id INTEGER NULL;
go
{{ add_foreign_key('abmc_item_user', 'class_id', 'abmc_class') }}

ALTER TABLE ZVAdminGroup.abmc_other_user ADD class_id INTEGER NULL;
go
{{ add_foreign_key('abmc_other_user', 'class_id', 'abmc_class') }}

ALTER TABLE ZVAdminGroup.abmc_account_user ADD class_id INTEGER NULL;
go
{{ add_foreign_key('abmc_account_user', 'class_id', 'abmc_class') }}
