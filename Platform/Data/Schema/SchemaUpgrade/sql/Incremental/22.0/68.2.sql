{# The notepad. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.abmc_notepad (
    key_fld         INTEGER       NOT NULL,
    rec_num         INTEGER       NOT NULL,
    data_fld        VARCHAR(4097) NOT NULL,
    db_created_tms  TIMESTAMP     NOT NULL,
    db_modified_tms TIMESTAMP     NOT NULL,
    company_id      INTEGER       NOT NULL DEFAULT 0,
    PRIMARY KEY (key_fld, rec_num)
);
go
{{ grant_table('abmc_notepad') }}
{{ comment_area('abmc_notepad', 'EDL') }}
