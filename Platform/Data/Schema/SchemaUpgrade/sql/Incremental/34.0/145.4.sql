{# More room for payroll credentials. #}
ALTER TABLE ZVAdminGroup.es_credential ALTER value VARCHAR(513);
go
