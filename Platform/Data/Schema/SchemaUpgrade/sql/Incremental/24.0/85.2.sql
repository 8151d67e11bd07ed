{# The conditions and actions of an alias. #}
ALTER TABLE ZVAdminGroup.abmc_alias ADD ZV_Conditions_Actions_XML VARCHAR(4000) NULL;
go
