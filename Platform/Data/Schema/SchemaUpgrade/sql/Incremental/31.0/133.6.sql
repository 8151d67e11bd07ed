{# Connected applications, per machine. #}
{% from 'Macros/tables.sql' import comment_area, grant_owner, grant_users %}

CREATE TABLE ZVAdminGroup.abmc_wc3appinfo (
    app_id VARCHAR(100) NOT NULL,
    app_name VARCHAR(128) NOT NULL,
    owner_id VARCHAR(50) NULL,
    connection_id VARCHAR(512) NULL,
    hostname VARCHAR(20) NOT NULL DEFAULT '',
    machine_id VARCHAR(256) NOT NULL,
    created_tms TIMESTAMP NULL,
    PRIMARY KEY (app_id ASC, machine_id ASC)
);
go
{{ comment_area('abmc_wc3appinfo', 'EDL') }}
{{ grant_owner('abmc_wc3appinfo', 'SELECT, INSERT, DELETE, UPDATE, ALTER, REFERENCES, LOAD, TRUNCATE') }}
{{ grant_users('abmc_wc3appinfo') }}
