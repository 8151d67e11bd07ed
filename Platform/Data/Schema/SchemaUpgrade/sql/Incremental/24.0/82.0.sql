{# Reorder quantities for inventory and for assemblies. #}
ALTER TABLE ZVAdminGroup.abmc_item_user ADD reorder_inventory_qnty NUMERIC(20,5);
go
ALTER TABLE ZVAdminGroup.abmc_item_user ADD reorder_assembly_qnty NUMERIC(20,5);
go
ALTER TABLE ZVAdminGroup.abmc_item_site ADD reorder_inventory_qnty NUMERIC(20,5);
go
ALTER TABLE ZVAdminGroup.abmc_item_site ADD reorder_assembly_qnty NUMERIC(20,5);
go
