{# The multiplier that goes with the subtotal fields of an item. #}
ALTER TABLE ZVAdminGroup.abmc_item_user ADD subtotal_fields_multiplier INTEGER DEFAULT NULL;
go
