{# The pay frequency of a paycheck. #}
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD pay_period SMALLINT NULL;
go
