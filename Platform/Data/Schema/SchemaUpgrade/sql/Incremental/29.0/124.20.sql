{# The unit, site and line of what is picked or received. #}
ALTER TABLE ZVAdminGroup.abmc_inventory_pick_receive_data ADD uom_id INTEGER NOT NULL DEFAULT -1;
go
ALTER TABLE ZVAdminGroup.abmc_inventory_pick_receive_data ADD site_id INTEGER NOT NULL DEFAULT -1;
go
ALTER TABLE ZVAdminGroup.abmc_inventory_pick_receive_data ADD pick_receive_lineitem_id INTEGER NOT NULL DEFAULT -1;
go
