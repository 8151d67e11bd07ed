{# Transfers of credit, each made by a general-journal entry. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_transfer_of_credit (
    transaction_id INTEGER NOT NULL,
    mapped_transaction_id INTEGER NOT NULL DEFAULT 0,
    target_id INTEGER NOT NULL,
    mapped_target_id INTEGER NOT NULL DEFAULT 0,
    is_check_verify BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (transaction_id),
    FOREIGN KEY fkey_transaction_id (transaction_id)
        REFERENCES ZVAdminGroup.abmc_general_journal_header (transaction_id)
);
go
{{ comment_area('abmc_transfer_of_credit', 'TOC') }}
{{ grant_table_listed('abmc_transfer_of_credit') }}
