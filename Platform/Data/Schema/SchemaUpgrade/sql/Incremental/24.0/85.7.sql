{# Why a paycheck deducts less child maintenance than ordered. #}
ALTER TABLE ZVAdminGroup.es_paycheck_lineitem ADD reason_lower_child_maintenance_amount SMALLINT;
go
