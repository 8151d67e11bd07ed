{# Whether an invoice may be paid through UZT. #}
ALTER TABLE ZVAdminGroup.abmc_invoice_header ADD allow_uzt_payment_bool BIT NOT NULL DEFAULT 0;
go
