{# Who picked or received, and their notes. #}
ALTER TABLE ZVAdminGroup.abmc_inventory_pick_receive_data ADD picker_receiver_name VARCHAR(256) NOT NULL DEFAULT '';
go
ALTER TABLE ZVAdminGroup.abmc_inventory_pick_receive_data ADD activity_notes VARCHAR(2048) NOT NULL DEFAULT '';
go
