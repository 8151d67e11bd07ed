{# Marks the sent e-mails that were reminders. #}
ALTER TABLE ZVAdminGroup.abmc_sent_email ADD is_reminder_bool BIT NOT NULL DEFAULT 0;
go
