{# The dates of the instances of memorized transactions. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.abmc_mtrans_date_instances (
    mtrans_date_instances_id  INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    memorized_transactions_id INTEGER NOT NULL,
    instance_date             DATE    NOT NULL,
    company_id                INTEGER NOT NULL,
    PRIMARY KEY (mtrans_date_instances_id)
);
go
{{ grant_table('abmc_mtrans_date_instances') }}
{{ comment_area('abmc_mtrans_date_instances', 'EDL') }}
{{ add_foreign_key('abmc_mtrans_date_instances', 'memorized_transactions_id', 'abmc_memorized_transactions',
                   name='fkey_memorizedtransaction_id') }}
