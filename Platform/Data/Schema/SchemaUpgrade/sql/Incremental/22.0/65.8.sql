{# The quantity by which an inventory adjustment changes its serial numbers. #}
ALTER TABLE ZVAdminGroup.abmc_inventory_adjust_lineitem ADD sn_delta_qty NUMERIC(20,5);
go
