{# A link on invoices. #}
ALTER TABLE ZVAdminGroup.abmc_invoice_header ADD icn_link VARCHAR(1024) NULL;
go
