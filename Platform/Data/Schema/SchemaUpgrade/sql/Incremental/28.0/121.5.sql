{# Chip-card details of card payments. #}
ALTER TABLE ZVAdminGroup.abmc_ar_credit_card_payment ADD emv_txn_aid VARCHAR(255) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_ar_credit_card_payment ADD emv_txn_cvm SMALLINT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_ar_credit_card_payment ADD emv_entry_mode SMALLINT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_ar_credit_card_payment ADD emv_terminal_id VARCHAR(255) NULL;
go
