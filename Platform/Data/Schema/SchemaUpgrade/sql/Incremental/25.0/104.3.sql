{# The record of employment (ROE) and its money lines. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_recall_date DATE NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_recall_code SMALLINT NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_contact_firstname VARCHAR(32) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_contact_lastname VARCHAR(32) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_contact_phone_num VARCHAR(16) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_contact_phone_extension VARCHAR(8) DEFAULT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_comments VARCHAR(512) NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD roe_communication_language SMALLINT DEFAULT 0;
go

CREATE TABLE ZVAdminGroup.es_roe_money_lineitem (
    roe_money_lineitem_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    roe_money_lineitem_abm_id VARCHAR(17) NOT NULL DEFAULT '',
    db_created_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP,
    employee_id INTEGER NOT NULL,
    roe_money_type SMALLINT NOT NULL DEFAULT 0,
    roe_money_code SMALLINT NOT NULL DEFAULT 0,
    pay_start_date DATE DEFAULT NULL,
    pay_end_date DATE DEFAULT NULL,
    pay_amount_amt NUMERIC(20,5) NOT NULL DEFAULT 0,
    pay_frequency_type SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (roe_money_lineitem_id)
);
go
{{ grant_table('es_roe_money_lineitem') }}
{{ comment_area('es_roe_money_lineitem', 'ROE') }}
ALTER TABLE ZVAdminGroup.es_roe_money_lineitem
    ADD FOREIGN KEY fkey_employee_id (employee_id)
        REFERENCES ZVAdminGroup.es_employee (employee_id) CHECK ON COMMIT;
go
