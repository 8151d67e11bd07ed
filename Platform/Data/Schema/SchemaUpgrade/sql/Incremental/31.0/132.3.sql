{# Advanced online-banking rules and their conditions. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_advanced_olb_rules (
    rule_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    db_created_tms TIMESTAMP NOT NULL,
    db_modified_tms TIMESTAMP NOT NULL,
    rule_rank INTEGER NOT NULL,
    rule_name VARCHAR(256) UNIQUE,
    customer_id INTEGER NULL,
    vendor_id INTEGER NULL,
    employee_id INTEGER NULL,
    other_id INTEGER NULL,
    user_account_id INTEGER NULL,
    class_id INTEGER NULL,
    customer_job_id INTEGER NULL,
    bank_account_id INTEGER NULL,
    is_active_bool BIT NOT NULL DEFAULT 1,
    rule_type SMALLINT NOT NULL,
    condition_grouping_logic SMALLINT NOT NULL,
    PRIMARY KEY (rule_id),
    FOREIGN KEY fkey_customer_id (customer_id)
        REFERENCES ZVAdminGroup.abmc_customer_user (customer_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_vendor_id (vendor_id)
        REFERENCES ZVAdminGroup.abmc_vendor_user (vendor_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_employee_id (employee_id)
        REFERENCES ZVAdminGroup.abmc_employee (employee_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_other_id (other_id)
        REFERENCES ZVAdminGroup.abmc_other_user (other_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_user_account_id (user_account_id)
        REFERENCES ZVAdminGroup.abmc_account_user (account_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_class_id (class_id)
        REFERENCES ZVAdminGroup.abmc_class (class_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_customer_job_id (customer_job_id)
        REFERENCES ZVAdminGroup.abmc_customer_user (customer_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_bank_account_id (bank_account_id)
        REFERENCES ZVAdminGroup.abmc_account_user (account_id) CHECK ON COMMIT
);
go
{{ grant_table('abmc_advanced_olb_rules') }}
{{ try_comment_area('abmc_advanced_olb_rules', 'EDL') }}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_advanced_olb_rule_conditions (
    condition_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    rule_id INTEGER NOT NULL,
    db_created_tms TIMESTAMP NOT NULL,
    db_modified_tms TIMESTAMP NOT NULL,
    condition_type SMALLINT NOT NULL,
    condition_operation SMALLINT NOT NULL,
    condition_value VARCHAR(301) NOT NULL,
    PRIMARY KEY (condition_id),
    FOREIGN KEY fkey_rule_id (rule_id)
        REFERENCES ZVAdminGroup.abmc_advanced_olb_rules (rule_id) ON DELETE CASCADE
);
go
{{ grant_table('abmc_advanced_olb_rule_conditions') }}
{{ try_comment_area('abmc_advanced_olb_rule_conditions', 'EDL') }}
