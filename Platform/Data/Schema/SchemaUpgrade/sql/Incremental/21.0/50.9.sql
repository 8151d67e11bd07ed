{# Customer groups and their members. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.abmc_customer_group (
    group_id        INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    group_name      VARCHAR(256) NOT NULL,
    db_created_tms  TIMESTAMP    NOT NULL,
    db_modified_tms TIMESTAMP    NOT NULL,
    company_id      INTEGER      NOT NULL DEFAULT 0,
    PRIMARY KEY (group_id)
);
go
{{ grant_table('abmc_customer_group') }}
{{ comment_area('abmc_customer_group', 'GCF') }}
CREATE UNIQUE INDEX idx_unique_abmc_customer_group
    ON ZVAdminGroup.abmc_customer_group (UPPER(TRIM(group_name)) AS group_name_upper);
go

CREATE TABLE ZVAdminGroup.abmc_customer_group_member (
    group_id        INTEGER   NOT NULL,
    customer_id     INTEGER   NOT NULL,
    db_created_tms  TIMESTAMP NOT NULL,
    db_modified_tms TIMESTAMP NOT NULL,
    company_id      INTEGER   NOT NULL DEFAULT 0,
    PRIMARY KEY (group_id, customer_id),
    FOREIGN KEY fkey_group_id (group_id) REFERENCES ZVAdminGroup.abmc_customer_group (group_id) ON DELETE CASCADE,
    FOREIGN KEY fkey_customer_id (customer_id) REFERENCES ZVAdminGroup.abmc_customer_internal (customer_id)
);
go
{{ grant_table('abmc_customer_group_member') }}
{{ comment_area('abmc_customer_group_member', 'GCF') }}
