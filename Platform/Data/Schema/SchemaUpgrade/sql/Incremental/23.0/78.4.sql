{# The customs code of a vendor. #}
ALTER TABLE ZVAdminGroup.abmc_vendor_user ADD customs_code_value VARCHAR(13) NULL;
go
