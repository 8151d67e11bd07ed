{# The requests of outside applications with their responses, kept for recovery. #}
{% from 'Macros/tables.sql' import comment_area, grant_owner, grant_users %}

CREATE TABLE ZVAdminGroup.abmc_sdk_recovery (
    sdk_recovery_id  INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    application_name VARCHAR(256) NOT NULL,
    message_set_id   VARCHAR(50)  NOT NULL,
    request_id       VARCHAR(50)  NULL,
    request_position INTEGER      NOT NULL,
    status_code      VARCHAR(20)  NULL,
    status_message   VARCHAR(300) NULL,
    message_name     VARCHAR(100) NULL,
    message_response LONG VARCHAR NULL,
    start_time       TIMESTAMP    NOT NULL,
    end_time         TIMESTAMP    NULL,
    PRIMARY KEY (sdk_recovery_id)
);
go
{{ grant_users('abmc_sdk_recovery') }}
GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.abmc_sdk_recovery TO archive_login;
go
{{ grant_owner('abmc_sdk_recovery') }}
{{ comment_area('abmc_sdk_recovery', 'EDL') }}
