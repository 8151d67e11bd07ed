{# The history of real-time payroll submissions. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.es_submission_history (
    submission_history_id     INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    submission_date           TIMESTAMP,
    submission_history_abm_id VARCHAR(17)  NOT NULL DEFAULT '',
    submission_request        LONG VARCHAR,
    submission_response       LONG VARCHAR,
    PRIMARY KEY (submission_history_id)
);
go
{{ grant_table('es_submission_history') }}
{{ comment_area('es_submission_history', 'RTI') }}
