{# Brings three definitions of release 19.0 in line with the template file. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

BEGIN
    DECLARE SQLE_INDEX_NAME_NOT_UNIQUE EXCEPTION FOR SQLSTATE '52W04';
    ALTER TABLE ZVAdminGroup.abmc_other_internal ADD UNIQUE (list_ident);
EXCEPTION
    WHEN SQLE_INDEX_NAME_NOT_UNIQUE THEN
END;
go

ALTER TABLE ZVAdminGroup.abmc_pff_category ALTER company_id INTEGER NOT NULL;
go
ALTER TABLE ZVAdminGroup.abmc_pff_category ALTER pff_category_abm_id VARCHAR(17) NOT NULL;
go

{# As a foreign key, whose absence after an interrupted attempt counts as done; that of a constraint does not. #}
ALTER TABLE ZVAdminGroup.abmc_memorized_transactions DROP FOREIGN KEY fkey_currency_id;
go
{{ add_foreign_key('abmc_memorized_transactions', 'currency_id', 'abmc_currency') }}
