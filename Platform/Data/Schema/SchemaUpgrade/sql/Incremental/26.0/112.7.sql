{# The task queue's global tracker entry, and the final area codes of its tables. #}
{% from 'Macros/tables.sql' import grant_table %}

CREATE TABLE ZVAdminGroup.tq_global_qmt (
    expiry_date DATETIME NOT NULL,
    global_qmt_id BIGINT NOT NULL,
    PRIMARY KEY (global_qmt_id ASC)
);
go
{{ grant_table('tq_global_qmt') }}
ALTER TABLE ZVAdminGroup.tq_global_qmt
    ADD NOT NULL FOREIGN KEY fkey_qmt_id (global_qmt_id ASC)
        REFERENCES ZVAdminGroup.tq_qmt_tracker (qmt_id);
go

{# A second attempt finds the rows but must reach the comments: 112.2 has just set the old one again. #}
BEGIN
    INSERT INTO ZVAdminGroup.tq_qmt_tracker (qmt_id, client_id, logged_date)
    ON EXISTING SKIP VALUES (50, 'BASE_QMT_ID', '1900/10/10');
    INSERT INTO ZVAdminGroup.tq_global_qmt (global_qmt_id, expiry_date)
    ON EXISTING SKIP VALUES (50, '1900/10/10');

    COMMENT ON TABLE ZVAdminGroup.tq_task_queue IS 'SCHEMAGEN PREFIX=TXN;';
    COMMENT ON TABLE ZVAdminGroup.tq_map IS 'SCHEMAGEN PREFIX=EDL;';
EXCEPTION
    WHEN OTHERS THEN
END;
go
