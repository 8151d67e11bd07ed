{# One more character for the name of a custom field. #}
ALTER TABLE ZVAdminGroup.abmc_custom_field_type ALTER custom_field_name VARCHAR(32) NOT NULL;
go
