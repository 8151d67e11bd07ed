{# Whether an employee is subject to QHC; existing employees are. #}
ALTER TABLE ZVAdminGroup.es_employee_tax ADD is_subject_to_qhc_bool BIT NOT NULL DEFAULT 1;
go
