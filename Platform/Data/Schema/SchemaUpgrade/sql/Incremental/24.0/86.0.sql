{# E-mail goes to any name, not only to customers. #}
ALTER TABLE ZVAdminGroup.abmc_sent_email RENAME customer_id TO name_id;
go
