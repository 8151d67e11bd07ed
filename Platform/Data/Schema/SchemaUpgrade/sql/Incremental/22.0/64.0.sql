{# Purchase orders and estimates carry no serial numbers. #}
DROP TABLE IF EXISTS ZVAdminGroup.abmc_purchase_order_line_sn;
go
DROP TABLE IF EXISTS ZVAdminGroup.abmc_estimate_line_sn;
go
