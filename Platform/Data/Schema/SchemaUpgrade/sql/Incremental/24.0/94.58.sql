{# The holder and the building-society reference of a bank account. #}
ALTER TABLE ZVAdminGroup.abmc_account_user ADD account_holder_name VARCHAR(29) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_account_user ADD building_soc_ref VARCHAR(19) NULL;
go
