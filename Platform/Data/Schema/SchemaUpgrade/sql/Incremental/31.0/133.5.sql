{# What to do when an item's serial number is mandatory. #}
ALTER TABLE ZVAdminGroup.abmc_item_user ADD action_if_sn_mandatory SMALLINT NULL DEFAULT -1;
go
