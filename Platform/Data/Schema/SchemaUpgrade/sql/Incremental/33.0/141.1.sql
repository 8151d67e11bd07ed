{# Relations with other company files, and the transactions exchanged along them. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_multi_entity_relation (
    relation_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    partner_realm VARCHAR(20) NOT NULL,
    partner_friendly_cf_name VARCHAR(60) NOT NULL,
    relation_type SMALLINT NOT NULL,
    relation_state SMALLINT NOT NULL,
    db_created_tms TIMESTAMP NOT NULL,
    db_modified_tms TIMESTAMP DEFAULT NULL,
    due_from_accnt_id INTEGER DEFAULT NULL,
    due_to_accnt_id INTEGER DEFAULT NULL,
    PRIMARY KEY (relation_id),
    FOREIGN KEY fkey_due_from_accnt_id (due_from_accnt_id)
        REFERENCES ZVAdminGroup.abmc_account_user (account_id),
    FOREIGN KEY fkey_due_to_accnt_id (due_to_accnt_id)
        REFERENCES ZVAdminGroup.abmc_account_user (account_id)
);
go
{{ grant_table_owner_first('abmc_multi_entity_relation') }}
{{ try_comment_area('abmc_multi_entity_relation', 'MER') }}

CREATE TABLE ZVAdminGroup.abmc_multi_entity_transaction (
    txn_id INTEGER NOT NULL,
    relation_id INTEGER NOT NULL,
    target_id INTEGER NOT NULL,
    request_id VARCHAR(37) NOT NULL,
    txn_type SMALLINT NOT NULL,
    txn_state SMALLINT NOT NULL,
    PRIMARY KEY (txn_id DESC, relation_id),
    FOREIGN KEY fkey_relation_id (relation_id)
        REFERENCES ZVAdminGroup.abmc_multi_entity_relation (relation_id)
);
go
{{ grant_table_owner_first('abmc_multi_entity_transaction') }}
{{ try_comment_area('abmc_multi_entity_transaction', 'MET') }}
