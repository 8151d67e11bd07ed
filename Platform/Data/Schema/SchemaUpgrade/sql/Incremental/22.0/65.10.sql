{# How much of a purchase-order line is billed. #}
ALTER TABLE ZVAdminGroup.abmc_purchase_order_lineitem ADD unbilled_qnty NUMERIC(20,5);
go
ALTER TABLE ZVAdminGroup.abmc_purchase_order_lineitem ADD is_billed_bool BIT NOT NULL DEFAULT 0;
go
