{# Whether a received payment has bounced. #}
ALTER TABLE ZVAdminGroup.abmc_received_payment_header ADD is_bounced_bool BIT NOT NULL DEFAULT 0;
go
