{# The fields that a subtotal item sums. #}
ALTER TABLE ZVAdminGroup.abmc_item_user ADD subtotal_fields INTEGER DEFAULT NULL;
go
