{# UK bank payments: the hash salt of a paycheck and the sort code of an account. #}
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD bacs_hash_salt VARCHAR(5) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_account_user ADD sort_code VARCHAR(9) NULL;
go
