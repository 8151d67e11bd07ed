{# Contact channels, and each name's values for them. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_contacts_channel (
    channel_category_id   INTEGER     NOT NULL,
    channel_category_name VARCHAR(42) UNIQUE,
    is_default            BIT,
    is_deleted_bool       BIT         NOT NULL DEFAULT 0,
    company_id            INTEGER     NOT NULL DEFAULT 0,
    db_created_tms        TIMESTAMP   NULL,
    db_modified_tms       TIMESTAMP   NULL,
    PRIMARY KEY (channel_category_id)
);
go
{{ comment_area('abmc_contacts_channel', 'EDL') }}
{{ grant_table_listed('abmc_contacts_channel') }}

CREATE TABLE ZVAdminGroup.abmc_contacts_info (
    channel_category_id INTEGER      NOT NULL,
    field_value         VARCHAR(254) NULL,
    position            INTEGER      NOT NULL DEFAULT -1,
    name_id             INTEGER      NOT NULL DEFAULT -1,
    is_deleted_bool     BIT          NOT NULL DEFAULT 0,
    company_id          INTEGER      NOT NULL DEFAULT 0,
    db_created_tms      TIMESTAMP    NULL,
    db_modified_tms     TIMESTAMP    NULL,
    PRIMARY KEY (name_id, channel_category_id),
    CONSTRAINT name_position UNIQUE (name_id, position)
);
go
{{ comment_area('abmc_contacts_info', 'EDL') }}
{{ grant_table_listed('abmc_contacts_info') }}
