{# The UZT payment option of a customer. #}
ALTER TABLE ZVAdminGroup.abmc_customer_user ADD uzt_payment_option INTEGER NOT NULL DEFAULT 0;
go
