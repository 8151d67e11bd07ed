{# The special type of a site. #}
ALTER TABLE ZVAdminGroup.abmc_site ADD special_type SMALLINT NULL;
go
