{# A class for the lines of transfers. #}
ALTER TABLE ZVAdminGroup.abmc_transfer_lineitem ADD class_id INTEGER;
go
