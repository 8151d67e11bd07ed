{# Seasonal employees. #}
ALTER TABLE ZVAdminGroup.es_employee_hr ADD is_seasonal_type SMALLINT NOT NULL DEFAULT 0;
go
