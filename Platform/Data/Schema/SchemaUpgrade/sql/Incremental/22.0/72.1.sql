{# The UZT settings of a customer. #}
ALTER TABLE ZVAdminGroup.abmc_customer_user ADD uzt_settings_info INTEGER NOT NULL DEFAULT 0;
go
