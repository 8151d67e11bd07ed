{# Who sent an e-mail, and with which template. #}
ALTER TABLE ZVAdminGroup.abmc_sent_email ADD sent_by_user VARCHAR(30) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_sent_email ADD template_used VARCHAR(128) NULL;
go
