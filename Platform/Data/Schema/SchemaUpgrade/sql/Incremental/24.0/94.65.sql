{# The merchant account that took a payment. #}
ALTER TABLE ZVAdminGroup.abmc_received_payment_lineitem ADD merchant_account_number VARCHAR(33) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_sales_receipt_lineitem ADD merchant_account_number VARCHAR(33) NULL;
go
