{# The label of a chip card's application. #}
ALTER TABLE ZVAdminGroup.abmc_ar_credit_card_payment ADD emv_app_label VARCHAR(255) NULL;
go
