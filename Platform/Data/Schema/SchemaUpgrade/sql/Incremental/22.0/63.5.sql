{# What to do when an item's serial number is not unique, is missing or is not available. #}
ALTER TABLE ZVAdminGroup.abmc_item_user
    ADD action_if_sn_non_unique    SMALLINT NULL,
    ADD action_if_sn_missing       SMALLINT NULL,
    ADD action_if_sn_not_available SMALLINT NULL;
go
