{# The task queue: tasks, their executions, a tracker and preferences. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

CREATE SEQUENCE ZVAdminGroup.taskIDSequence INCREMENT BY 1 START WITH 100 MAXVALUE 9223372036854775807 CYCLE;
go
CREATE SEQUENCE ZVAdminGroup.qmtIDSequence INCREMENT BY 1 START WITH 100 MAXVALUE 9223372036854775807 CYCLE;
go

CREATE TABLE ZVAdminGroup.tq_task_queue (
    task_id BIGINT DEFAULT taskIDSequence.nextval PRIMARY KEY,
    task_uuid VARCHAR(40) NOT NULL,
    task_type CHAR(10) NOT NULL,
    task_data VARCHAR(4096) NOT NULL,
    task_owner_type CHAR(10) NOT NULL,
    task_owner_value VARCHAR(30),
    linked_entity_id VARCHAR(50),
    linked_entity_type CHAR(10),
    client_version VARCHAR(10) NOT NULL,
    scheduled_date DATETIME NOT NULL,
    retry_count SMALLINT,
    expiry_date DATETIME NOT NULL,
    db_creation_date DATETIME NOT NULL
);
go
{{ grant_table('tq_task_queue') }}
{{ comment_area('tq_task_queue', 'TKQ') }}

CREATE TABLE ZVAdminGroup.tq_qmt_tracker (
    qmt_id BIGINT DEFAULT qmtIDSequence.nextval PRIMARY KEY,
    client_id VARCHAR(100) NOT NULL,
    logged_date DATETIME NOT NULL
);
go
{{ grant_table('tq_qmt_tracker') }}

CREATE TABLE ZVAdminGroup.tq_task_execution (
    next_execution_date DATETIME NOT NULL,
    execution_status CHAR(2) NOT NULL,
    error_details VARCHAR(1024) NULL,
    pending_retries SMALLINT NOT NULL,
    expiry_date DATETIME NOT NULL,
    create_date DATETIME NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    started_date DATETIME NULL,
    completion_date DATETIME NULL,
    task_id BIGINT NOT NULL,
    qmt_id BIGINT NULL,
    PRIMARY KEY (pending_retries ASC, task_id ASC)
);
go
{{ grant_table('tq_task_execution') }}
ALTER TABLE ZVAdminGroup.tq_task_execution
    ADD NOT NULL FOREIGN KEY fkey_task_id (task_id ASC)
        REFERENCES ZVAdminGroup.tq_task_queue (task_id);
go
ALTER TABLE ZVAdminGroup.tq_task_execution
    ADD FOREIGN KEY fkey_qmt_id (qmt_id ASC)
        REFERENCES ZVAdminGroup.tq_qmt_tracker (qmt_id);
go

CREATE TABLE ZVAdminGroup.tq_map (
    prefkey VARCHAR(50) NOT NULL,
    prefvalue VARCHAR(1024) NOT NULL,
    task_id BIGINT NULL,
    PRIMARY KEY (prefkey, task_id)
);
go
{{ grant_table('tq_map') }}
INSERT INTO ZVAdminGroup.tq_map (prefkey, prefvalue, task_id) VALUES ('LAST_CLEANUP_DATE', '20000101', 0);
go
