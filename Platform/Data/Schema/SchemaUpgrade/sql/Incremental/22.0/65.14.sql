{# Lead management, and what contacts, ship-to addresses and to-dos need for it. #}
{% from 'Macros/tables.sql' import add_columns, add_foreign_key, grant_table_listed %}

{% call add_columns('abmc_contacts') %}
    alternate_id INTEGER     NULL
    entity_id    INTEGER     NULL
    contact_type INTEGER     NULL
    is_primary   BIT         NULL
    title        VARCHAR(42) NULL
{% endcall %}

CREATE TABLE ZVAdminGroup.lm_status (
    status_id       INTEGER     NOT NULL,
    status          VARCHAR(20) UNIQUE,
    description     VARCHAR(80) NULL,
    is_deleted_bool BIT         NOT NULL DEFAULT 0,
    company_id      INTEGER     NOT NULL DEFAULT 0,
    db_created_tms  TIMESTAMP   NULL,
    db_modified_tms TIMESTAMP   NULL,
    PRIMARY KEY (status_id)
);
go
{{ grant_table_listed('lm_status') }}

CREATE TABLE ZVAdminGroup.lm_lead (
    lead_id           INTEGER     NOT NULL,
    company_name      VARCHAR(42) NULL,
    status_id         INTEGER     NOT NULL,
    is_deleted_bool   BIT         NOT NULL DEFAULT 0,
    lead_name         VARCHAR(42) UNIQUE,
    is_active_bool    BIT         NOT NULL DEFAULT 1,
    main_phone        VARCHAR(22) NULL,
    is_converted_bool BIT         NOT NULL DEFAULT 0,
    company_id        INTEGER     NOT NULL DEFAULT 0,
    db_created_tms    TIMESTAMP   NULL,
    db_modified_tms   TIMESTAMP   NULL,
    PRIMARY KEY (lead_id)
);
go
{{ grant_table_listed('lm_lead') }}

CREATE TABLE ZVAdminGroup.lm_channel_category (
    channel_category_id   INTEGER     NOT NULL,
    channel_category_name VARCHAR(42) UNIQUE,
    is_deleted_bool       BIT         NOT NULL DEFAULT 0,
    company_id            INTEGER     NOT NULL DEFAULT 0,
    db_created_tms        TIMESTAMP   NULL,
    db_modified_tms       TIMESTAMP   NULL,
    PRIMARY KEY (channel_category_id)
);
go
{{ grant_table_listed('lm_channel_category') }}

CREATE TABLE ZVAdminGroup.lm_field_info (
    field_info_id       INTEGER      NOT NULL,
    field_value         VARCHAR(254) NOT NULL,
    is_deleted_bool     BIT          NOT NULL DEFAULT 0,
    channel_category_id INTEGER      NOT NULL,
    contact_id          VARCHAR(17)  NULL,
    lead_id             INTEGER      NULL,
    company_id          INTEGER      NOT NULL DEFAULT 0,
    db_created_tms      TIMESTAMP    NULL,
    db_modified_tms     TIMESTAMP    NULL,
    position            INTEGER      NOT NULL DEFAULT -1,
    PRIMARY KEY (field_info_id)
);
go
{{ grant_table_listed('lm_field_info') }}

{% call add_columns('abmc_ship_to') %}
    alternate_id INTEGER NULL
    entity_id    INTEGER NULL
{% endcall %}

{% call add_columns('abmc_todo') %}
    alternate_id     INTEGER       NULL
    name_id          INTEGER       NULL
    contact_info     VARCHAR(4096) NULL
    todo_status_id   INTEGER       NULL
    todo_priority_id INTEGER       NULL
    todo_type_id     INTEGER       NULL
    entity_type_id   INTEGER       NULL
{% endcall %}

CREATE TABLE ZVAdminGroup.lm_notes (
    notes_id        INTEGER       NOT NULL,
    notes_value     VARCHAR(4096) NOT NULL,
    db_created_tms  TIMESTAMP     NULL,
    db_modified_tms TIMESTAMP     NULL,
    is_deleted_bool BIT           NOT NULL DEFAULT 0,
    company_id      INTEGER       NOT NULL DEFAULT 0,
    alternate_id    INTEGER       NULL,
    PRIMARY KEY (notes_id)
);
go
{{ grant_table_listed('lm_notes') }}

{{ add_foreign_key('lm_field_info', 'lead_id', 'lm_lead') }}
{{ add_foreign_key('lm_field_info', 'contact_id', 'abmc_contacts',
                   parent_column='contacts_abm_id', name='fkey_abmc_contacts_id') }}
