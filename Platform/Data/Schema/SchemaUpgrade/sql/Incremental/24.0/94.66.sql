{# The number under which an agency acknowledged a filing or a payment. #}
ALTER TABLE ZVAdminGroup.es_form ADD agency_ack_num VARCHAR(255) NULL;
go
ALTER TABLE ZVAdminGroup.es_pay_history ADD agency_ack_num VARCHAR(255) NULL;
go
