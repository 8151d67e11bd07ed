{# An employee's move out of Quebec, with the QPP paid until then. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD moved_from_quebec_bool BIT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD effective_move_date DATE NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD qpp_ee_ytd NUMERIC(20,5) NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_tax ADD qpp_co_ytd NUMERIC(20,5) NOT NULL DEFAULT 0;
go
