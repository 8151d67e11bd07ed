{# Bar codes: at most one to a record, and each on one record only. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_bar_code (
    record_id       INTEGER      NOT NULL,
    record_type_id  INTEGER      NOT NULL,
    bar_code        VARCHAR(129) NOT NULL,
    db_created_tms  TIMESTAMP    NOT NULL,
    db_modified_tms TIMESTAMP    NOT NULL,
    company_id      INTEGER      NOT NULL DEFAULT 0,
    PRIMARY KEY (record_id, record_type_id)
);
go
CREATE UNIQUE INDEX ix_bar_code_uq ON ZVAdminGroup.abmc_bar_code (bar_code);
go
{{ comment_area('abmc_bar_code', 'EDL') }}
{{ grant_table_listed('abmc_bar_code') }}
