{# The transactions from other company files that this one rejected. #}
{% from 'Macros/tables.sql' import grant_table_owner_first, try_comment_area %}

CREATE TABLE ZVAdminGroup.abmc_multi_entity_rejected_txn_receiver (
    request_id VARCHAR(37) NOT NULL,
    txn_type INTEGER NOT NULL,
    relation_id INTEGER NOT NULL,
    amount NUMERIC(20,5) NULL,
    txn_recipient VARCHAR(37) NULL,
    PRIMARY KEY (request_id),
    FOREIGN KEY fkey_relation_id (relation_id)
        REFERENCES ZVAdminGroup.abmc_multi_entity_relation (relation_id)
);
go
{{ grant_table_owner_first('abmc_multi_entity_rejected_txn_receiver') }}
{{ try_comment_area('abmc_multi_entity_rejected_txn_receiver', 'MES') }}
