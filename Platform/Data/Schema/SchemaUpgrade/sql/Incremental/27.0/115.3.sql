{# Report schedules and the reports that each sends. #}
{% from 'Macros/tables.sql' import grant_table %}

CREATE TABLE ZVAdminGroup.abmc_scheduled_report_schedule (
    schedule_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    schedule_name VARCHAR(256),
    schedule_is_active_bool BIT NOT NULL DEFAULT 1,
    start_datetime DATETIME,
    schedule_frequency SMALLINT NOT NULL DEFAULT 0,
    schedule_recurrence SMALLINT NOT NULL DEFAULT 1,
    schedule_last_attempt_status SMALLINT NOT NULL DEFAULT 1,
    last_attempted_datetime DATETIME,
    email_ids VARCHAR(1024),
    email_body VARCHAR(4096),
    email_subject VARCHAR(256),
    email_password VARCHAR(512),
    email_notify_before_send_required_bool BIT NOT NULL DEFAULT 0,
    retry_count SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (schedule_id)
);
go
{{ grant_table('abmc_scheduled_report_schedule') }}

CREATE TABLE ZVAdminGroup.abmc_scheduled_report_task (
    scheduled_report_task_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    schedule_id INTEGER NOT NULL,
    report_id INTEGER,
    report_name VARCHAR(256),
    daterange INTEGER,
    last_status_code SMALLINT NOT NULL DEFAULT 1,
    last_error_code SMALLINT NOT NULL DEFAULT 0,
    last_attempted_time DATETIME,
    PRIMARY KEY (scheduled_report_task_id)
);
go
{{ grant_table('abmc_scheduled_report_task') }}
ALTER TABLE ZVAdminGroup.abmc_scheduled_report_task
    ADD NOT NULL FOREIGN KEY fkey_schedule_id (schedule_id)
        REFERENCES ZVAdminGroup.abmc_scheduled_report_schedule (schedule_id);
go
