{# Longer site names. #}
ALTER TABLE ZVAdminGroup.abmc_site ALTER name VARCHAR(32);
go
