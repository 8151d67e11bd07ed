{# Transaction reminders: whom to remind, by which rules, and what was sent. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_reminder_target_group (
    target_group_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    name VARCHAR(128) NOT NULL,
    target_group_type SMALLINT NOT NULL DEFAULT 0,
    description VARCHAR(1024),
    PRIMARY KEY (target_group_id)
);
go
{{ grant_table_owner_first('abmc_reminder_target_group') }}
{{ try_comment_area('abmc_reminder_target_group', 'RTG') }}

CREATE TABLE ZVAdminGroup.abmc_transaction_reminder_set (
    reminderset_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    name VARCHAR(128) NOT NULL DEFAULT '',
    is_active_bool BIT NOT NULL DEFAULT 1,
    transaction_view SMALLINT NOT NULL,
    target_group_id INTEGER NOT NULL,
    PRIMARY KEY (reminderset_id),
    FOREIGN KEY fkey_target_group_id (target_group_id)
        REFERENCES ZVAdminGroup.abmc_reminder_target_group (target_group_id)
);
go
{{ grant_table_owner_first('abmc_transaction_reminder_set') }}
{{ try_comment_area('abmc_transaction_reminder_set', 'TRS') }}

CREATE TABLE ZVAdminGroup.abmc_transaction_reminder_rule (
    rule_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    reminderset_id INTEGER NOT NULL,
    date_to_compare SMALLINT NOT NULL,
    condition SMALLINT NOT NULL,
    trigger_interval INTEGER NOT NULL,
    message_template_id INTEGER NOT NULL,
    PRIMARY KEY (rule_id),
    FOREIGN KEY fkey_reminderset_id (reminderset_id)
        REFERENCES ZVAdminGroup.abmc_transaction_reminder_set (reminderset_id),
    FOREIGN KEY fkey_message_template_id (message_template_id)
        REFERENCES ZVAdminGroup.abmc_message_template (message_template_id)
);
go
{{ grant_table_owner_first('abmc_transaction_reminder_rule') }}
{{ try_comment_area('abmc_transaction_reminder_rule', 'TRR') }}

CREATE TABLE ZVAdminGroup.abmc_reminder_target_user (
    target_user_id INTEGER NOT NULL,
    target_group_id INTEGER NOT NULL,
    PRIMARY KEY (target_user_id),
    FOREIGN KEY fkey_target_group_id (target_group_id)
        REFERENCES ZVAdminGroup.abmc_reminder_target_group (target_group_id)
);
go
{{ grant_table_owner_first('abmc_reminder_target_user') }}
{{ try_comment_area('abmc_reminder_target_user', 'RCU') }}

CREATE TABLE ZVAdminGroup.abmc_reminder_execution_history (
    execution_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    transaction_id INTEGER NOT NULL,
    transaction_view SMALLINT NOT NULL,
    rule_id INTEGER NOT NULL,
    status SMALLINT NOT NULL,
    PRIMARY KEY (execution_id)
);
go
{{ grant_table_owner_first('abmc_reminder_execution_history') }}
{{ try_comment_area('abmc_reminder_execution_history', 'REH') }}
