{# The record of transactions sent by e-mail. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_sent_email (
    sent_email_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    customer_id INTEGER NULL,
    transaction_id INTEGER NOT NULL,
    transaction_type INTEGER NOT NULL,
    sent_to_email_id VARCHAR(1024) NOT NULL,
    sent_date TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    transaction_number INTEGER NULL,
    transaction_amt NUMERIC(20,5) NOT NULL,
    email_subject VARCHAR(1024) NOT NULL,
    PRIMARY KEY (sent_email_id)
);
go
{{ comment_area('abmc_sent_email', 'EDL') }}
{{ grant_table_listed('abmc_sent_email') }}
