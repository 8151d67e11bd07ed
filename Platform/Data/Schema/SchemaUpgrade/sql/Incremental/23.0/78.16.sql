{# The national insurance refunded on a paycheck. #}
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD ni_refund_amount_amt NUMERIC(20,5) DEFAULT NULL;
go
