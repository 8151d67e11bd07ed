{# Statement reminders and their status per customer. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_stmt_reminder_rule (
    rule_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    reminderset_id INTEGER NOT NULL,
    schedule_day SMALLINT NOT NULL DEFAULT 0,
    frequency SMALLINT NOT NULL DEFAULT 0,
    date_range SMALLINT NOT NULL DEFAULT -1,
    txn_status SMALLINT NOT NULL DEFAULT 0,
    overdue_by SMALLINT NULL,
    message_template_id INTEGER NOT NULL,
    style_template_id INTEGER NOT NULL,
    is_Item_details_included BIT NOT NULL DEFAULT 0,
    is_memo_included BIT NOT NULL DEFAULT 0,
    is_due_date_included BIT NOT NULL DEFAULT 0,
    is_customer_job BIT NOT NULL DEFAULT 0,
    email_list_prep_date DATE NOT NULL DEFAULT '1970-01-01',
    PRIMARY KEY (rule_id),
    FOREIGN KEY fkey_reminderset_id (reminderset_id)
        REFERENCES ZVAdminGroup.abmc_transaction_reminder_set (reminderset_id),
    FOREIGN KEY fkey_message_template_id (message_template_id)
        REFERENCES ZVAdminGroup.abmc_message_template (message_template_id),
    FOREIGN KEY fkey_style_template_id (style_template_id)
        REFERENCES ZVAdminGroup.abmc_custom_style (custom_style_id)
);
go
{{ grant_table_owner_first('abmc_stmt_reminder_rule') }}
{{ try_comment_area('abmc_stmt_reminder_rule', 'ASR') }}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_stmt_reminder_execution_status (
    customer_id INTEGER NOT NULL,
    rule_id INTEGER NOT NULL,
    status SMALLINT NULL,
    PRIMARY KEY (rule_id, customer_id),
    FOREIGN KEY fkey_rule_id (rule_id)
        REFERENCES ZVAdminGroup.abmc_stmt_reminder_rule (rule_id)
);
go
{{ grant_table_owner_first('abmc_stmt_reminder_execution_status') }}
{{ try_comment_area('abmc_stmt_reminder_execution_status', 'ASE') }}
