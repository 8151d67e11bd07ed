{# The UZT payment settings of an invoice. #}
ALTER TABLE ZVAdminGroup.abmc_invoice_header ADD uzt_payment_info INTEGER NOT NULL DEFAULT 0;
go
