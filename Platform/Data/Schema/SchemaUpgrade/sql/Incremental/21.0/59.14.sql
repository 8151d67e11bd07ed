{# The status of automatic backups. #}
{% from 'Macros/tables.sql' import comment_area, grant_owner, grant_users %}

CREATE TABLE ZVAdminGroup.abmc_autobackup_status (
    adr_id         INTEGER     NOT NULL DEFAULT AUTOINCREMENT,
    adr_action     VARCHAR(26) NOT NULL,
    adr_start_time TIMESTAMP   NOT NULL,
    adr_end_time   TIMESTAMP   NULL,
    adr_status     BIT         NOT NULL,
    PRIMARY KEY (adr_id)
);
go
{{ grant_users('abmc_autobackup_status') }}
GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.abmc_autobackup_status TO archive_login;
go
{{ grant_owner('abmc_autobackup_status') }}
{{ comment_area('abmc_autobackup_status', 'EDL') }}
