{# Payroll forms per user again, with a longer identifier and a show setting. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

DROP TABLE IF EXISTS ZVAdminGroup.es_forms_user;
go
CREATE TABLE ZVAdminGroup.es_forms_user (
    user_id SMALLINT NOT NULL,
    form_ident VARCHAR(256) NOT NULL,
    show_form SMALLINT NOT NULL,
    db_created_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    timestamp_tms INTEGER NULL,
    modtimestamp_tms INTEGER NULL,
    PRIMARY KEY (user_id, form_ident)
);
go
{{ grant_table('es_forms_user') }}
{{ comment_area('es_forms_user', 'PRL') }}
