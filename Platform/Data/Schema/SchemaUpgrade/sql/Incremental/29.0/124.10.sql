{# The tracker of a sent e-mail. #}
ALTER TABLE ZVAdminGroup.abmc_sent_email ADD email_trackerid VARCHAR(64) NULL;
go
