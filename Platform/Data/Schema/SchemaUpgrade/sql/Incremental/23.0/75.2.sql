{# What to do when an item's expiration date is left blank. #}
ALTER TABLE ZVAdminGroup.abmc_item_user ADD action_if_exp_date_blank SMALLINT NULL;
go
