{# Whether an invoice shows its past-due stamp. #}
ALTER TABLE ZVAdminGroup.abmc_invoice_header ADD show_pastdue_stamp_bool BIT NOT NULL DEFAULT 1;
go
