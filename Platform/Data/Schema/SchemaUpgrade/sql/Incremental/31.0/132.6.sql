{# A customer's consent to storing a card. #}
ALTER TABLE ZVAdminGroup.abmc_customer_credit_card_info ADD credit_card_consent_bool BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_customer_credit_card_info ADD credit_card_consent_source SMALLINT NOT NULL DEFAULT 0;
go
