{# Room for an encrypted social insurance number. #}
ALTER TABLE ZVAdminGroup.es_employee ALTER social_insurance_number VARCHAR(257);
go
