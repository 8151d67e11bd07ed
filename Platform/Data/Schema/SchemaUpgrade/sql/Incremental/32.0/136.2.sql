{# Approvals and drafts of transactions; whether a paycheck's usage was reported. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_approvals (
    approval_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    approval_workflow_id VARCHAR(100) NOT NULL,
    transaction_view_type INTEGER NOT NULL,
    is_enabled_bool BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (approval_id)
);
go
{{ grant_table_owner_first('abmc_approvals') }}
{{ try_comment_area('abmc_approvals', 'TXN') }}

CREATE TABLE ZVAdminGroup.abmc_approvals_txntype_approvers (
    approval_id INTEGER NOT NULL,
    approvers_id INTEGER NOT NULL,
    PRIMARY KEY (approval_id, approvers_id),
    FOREIGN KEY fapproval_id (approval_id)
        REFERENCES ZVAdminGroup.abmc_approvals (approval_id) ON DELETE CASCADE
);
go
{{ grant_table_owner_first('abmc_approvals_txntype_approvers') }}
{{ try_comment_area('abmc_approvals_txntype_approvers', 'TXN') }}

CREATE TABLE ZVAdminGroup.abmc_txn_draft (
    transaction_id INTEGER NOT NULL,
    external_id VARCHAR(250) NOT NULL,
    transaction_context INTEGER NOT NULL,
    transaction_state INTEGER NOT NULL,
    requested_by INTEGER NULL,
    last_state_changed_by INTEGER NULL,
    PRIMARY KEY (transaction_id)
);
go
{{ grant_table_owner_first('abmc_txn_draft') }}
{{ try_comment_area('abmc_txn_draft', 'TXN') }}

CREATE TABLE ZVAdminGroup.abmc_approvals_event_trail (
    approval_id INTEGER NOT NULL,
    transaction_id INTEGER NOT NULL,
    workflow_instance_id VARCHAR(40) NOT NULL,
    action_taken INTEGER NOT NULL,
    actor_id INTEGER NULL,
    comment_given_by_approver VARCHAR(250) NULL,
    start_state INTEGER NULL,
    end_state INTEGER NULL,
    db_modified_tms TIMESTAMP NULL,
    transaction_context INTEGER NULL,
    FOREIGN KEY fapproval_id (approval_id)
        REFERENCES ZVAdminGroup.abmc_approvals (approval_id) ON DELETE CASCADE
);
go
{{ grant_table_owner_first('abmc_approvals_event_trail') }}
{{ try_comment_area('abmc_approvals_event_trail', 'TXN') }}

ALTER TABLE ZVAdminGroup.es_paycheck_header ADD usage_sent_status SMALLINT NOT NULL DEFAULT 0;
go
