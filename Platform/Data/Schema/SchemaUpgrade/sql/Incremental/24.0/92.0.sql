{# The number of an e-mailed transaction is text. #}
ALTER TABLE ZVAdminGroup.abmc_sent_email RENAME transaction_number TO doc_num;
go
ALTER TABLE ZVAdminGroup.abmc_sent_email ALTER doc_num VARCHAR(21) NULL;
go
