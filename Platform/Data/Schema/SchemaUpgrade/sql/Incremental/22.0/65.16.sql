{# Documents attached to the company file or to one of its records. #}
{% from 'Macros/tables.sql' import comment_area, grant_owner, grant_users %}

CREATE TABLE ZVAdminGroup.abmc_attached_doc (
    attached_doc_id      INTEGER       NOT NULL DEFAULT AUTOINCREMENT,
    db_created_tms       TIMESTAMP     NOT NULL,
    db_modified_tms      TIMESTAMP     NOT NULL,
    doc_creation_date    TIMESTAMP     NOT NULL,
    doc_last_access_date TIMESTAMP     NOT NULL,
    entity_kind          SMALLINT      NOT NULL,
    entity_type          SMALLINT      NULL,
    entity_ident         INTEGER       NULL,
    filename             VARCHAR(260)  NOT NULL,
    display_filename     VARCHAR(260)  NOT NULL,
    title                VARCHAR(256)  NULL,
    description          VARCHAR(360)  NULL,
    keywords             VARCHAR(1000) NULL,
    comments             VARCHAR(1000) NULL,
    X_attached_to        VARCHAR(40)   NULL,
    attachment_size      INTEGER       NOT NULL,
    zvuser_name          VARCHAR(100)  NULL,
    is_local             BIT           NOT NULL,
    oxw_user_ident       VARCHAR(100)  NULL,
    oxw_record_ident     INTEGER       NULL,
    oxw_update_id        INTEGER       NULL,
    PRIMARY KEY (attached_doc_id)
);
go
{{ grant_users('abmc_attached_doc') }}
GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.abmc_attached_doc TO archive_login;
go
{{ grant_owner('abmc_attached_doc') }}
{{ comment_area('abmc_attached_doc', 'EDL') }}
CREATE INDEX idx_abmc_attached_doc_entity_ident ON ZVAdminGroup.abmc_attached_doc (entity_ident ASC);
go
