{# The history of employees' pension assessments. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.es_pensions_assessment_history (
    pensions_assessment_history_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    pensions_assessment_history_abm_id VARCHAR(17) NOT NULL DEFAULT '',
    db_created_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    timestamp_tms INTEGER NULL,
    modtimestamp_tms INTEGER NULL,
    employee_id INTEGER NOT NULL DEFAULT 0,
    assessment_reason SMALLINT NULL,
    jobholder_status SMALLINT NULL,
    assessment_date DATE NULL,
    deferral_date DATE NULL,
    prp_start_date DATE NULL,
    prp_end_date DATE NULL,
    is_enrolled_bool BIT NOT NULL DEFAULT 0,
    is_deleted_bool BIT NOT NULL DEFAULT 0,
    paycheque_ref_num INTEGER NULL,
    PRIMARY KEY (pensions_assessment_history_id)
);
go
{{ grant_table('es_pensions_assessment_history') }}
{{ comment_area('es_pensions_assessment_history', 'PRL') }}
ALTER TABLE ZVAdminGroup.es_pensions_assessment_history
    ADD FOREIGN KEY fkey_employee_id (employee_id)
        REFERENCES ZVAdminGroup.es_employee (employee_id) CHECK ON COMMIT;
go
