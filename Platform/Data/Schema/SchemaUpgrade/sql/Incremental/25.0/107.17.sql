{# Named facts about the company file. #}
{% from 'Macros/tables.sql' import grant_table %}

CREATE TABLE ZVAdminGroup.abmc_cf_facts (
    fact_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    fact_key VARCHAR(128) UNIQUE,
    fact_value VARCHAR(4096),
    fact_type VARCHAR(16),
    PRIMARY KEY (fact_id)
);
go
{{ grant_table('abmc_cf_facts') }}
