{# Whether an invoice's pay link is up to date. #}
ALTER TABLE ZVAdminGroup.abmc_invoice_header ADD is_paylink_latest_bool BIT NOT NULL DEFAULT 1;
go
