{# Administrator keys, which the metadata login may read and ordinary users may not. #}
{% from 'Macros/tables.sql' import grant_owner, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_admin_keys (
    admin_key VARCHAR(1024) NULL,
    admin_keytype VARCHAR(256) NOT NULL,
    PRIMARY KEY (admin_keytype)
);
go
GRANT SELECT ON ZVAdminGroup.abmc_admin_keys TO metadata_user;
go
{{ grant_owner('abmc_admin_keys', 'SELECT, INSERT, DELETE, UPDATE, ALTER, REFERENCES') }}
{{ try_comment_area('abmc_admin_keys', 'EDL') }}
