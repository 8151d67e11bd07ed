{# The type of a bill, and the shipping and handling expenses of its lines. #}
ALTER TABLE ZVAdminGroup.abmc_bill_header ADD bill_type SMALLINT DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.abmc_bill_lineitem ADD snh_expenses NUMERIC(20,5) DEFAULT NULL;
go
