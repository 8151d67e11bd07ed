{# A description for sites. #}
ALTER TABLE ZVAdminGroup.abmc_site ADD description VARCHAR(101);
go
