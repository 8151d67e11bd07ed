{# Sending forms: when a transaction went out, the messages waiting to go, and their templates. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}
{% from 'Macros/sendforms.sql' import link_to_sendforms %}

CREATE TABLE ZVAdminGroup.abmc_transaction_sendforms (
    transaction_sendforms_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    transaction_id INTEGER NOT NULL,
    transaction_view_type SMALLINT NOT NULL,
    paper_mail_sentdate INTEGER DEFAULT NULL,
    email_sentdate INTEGER DEFAULT NULL,
    sendforms_upload_time INTEGER DEFAULT NULL,
    is_posted_for_payment BIT DEFAULT NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER NOT NULL,
    modtimestamp_tms INTEGER NOT NULL,
    PRIMARY KEY (transaction_sendforms_id)
);
go
{{ comment_area('abmc_transaction_sendforms', 'EDL') }}
{{ grant_table_listed('abmc_transaction_sendforms') }}

{% for form in ['invoice', 'estimate', 'statement_charge', 'sales_order', 'sales_receipt', 'credit_memo',
                'purchase_order'] %}
{{ link_to_sendforms('abmc_' ~ form ~ '_header') }}
{% endfor %}

CREATE TABLE ZVAdminGroup.abmc_sendforms_message (
    sendforms_message_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    outgoing_message_type SMALLINT NOT NULL,
    attach_message_type SMALLINT NOT NULL,
    transaction_id INTEGER DEFAULT NULL,
    transaction_view_type SMALLINT DEFAULT NULL,
    is_posted_for_payment BIT DEFAULT NULL,
    is_payment_enabled BIT DEFAULT NULL,
    statement_low_date INTEGER DEFAULT NULL,
    statement_high_date INTEGER DEFAULT NULL,
    statement_date INTEGER DEFAULT NULL,
    statement_customer_id INTEGER DEFAULT NULL,
    statement_customer_or_job BIT DEFAULT NULL,
    statement_style_id INTEGER DEFAULT NULL,
    statement_account_id INTEGER DEFAULT NULL,
    statement_suppress_zerobals BIT DEFAULT NULL,
    statement_forwardoropentxn SMALLINT DEFAULT NULL,
    statement_include_txnpastdue BIT DEFAULT NULL,
    statement_dayspastdue SMALLINT DEFAULT NULL,
    statement_showinvoicedetail BIT DEFAULT NULL,
    statement_printinorderbyzip BIT DEFAULT NULL,
    statement_suppressballessthan BIT DEFAULT NULL,
    statement_ballessthan NUMERIC(20,5) DEFAULT NULL,
    statement_suppressnoaccountactivity BIT DEFAULT NULL,
    statement_inactivecustomers BIT DEFAULT NULL,
    statement_printduedate BIT DEFAULT NULL,
    statement_custtype_id INTEGER DEFAULT NULL,
    statement_amountdue NUMERIC(20,5) DEFAULT NULL,
    t4_employee_id INTEGER DEFAULT NULL,
    t4_savedpdfpath VARCHAR(256) DEFAULT NULL,
    t4_savedpdffilename VARCHAR(256) DEFAULT NULL,
    t4_savedxmlpath VARCHAR(256) DEFAULT NULL,
    t4_savedxmlfilename VARCHAR(256) DEFAULT NULL,
    t4_category SMALLINT DEFAULT NULL,
    t4_year SMALLINT DEFAULT NULL,
    t4_date SMALLINT DEFAULT NULL,
    email_to_address VARCHAR(1024) DEFAULT NULL,
    email_cc_address VARCHAR(1024) DEFAULT NULL,
    email_from_address VARCHAR(256) DEFAULT NULL,
    email_bcc_address VARCHAR(1024) DEFAULT NULL,
    email_subject VARCHAR(256) DEFAULT NULL,
    email_body VARCHAR(2048) DEFAULT NULL,
    message_template_name VARCHAR(60) DEFAULT NULL,
    message_template_id INTEGER DEFAULT NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER DEFAULT NULL,
    modtimestamp_tms INTEGER DEFAULT NULL,
    PRIMARY KEY (sendforms_message_id)
);
go
{{ comment_area('abmc_sendforms_message', 'EDL') }}
{{ grant_table_listed('abmc_sendforms_message') }}

CREATE TABLE ZVAdminGroup.abmc_message_template_type (
    message_template_type_id INTEGER NOT NULL,
    template_description VARCHAR(60) DEFAULT NULL,
    template_bcc VARCHAR(1024) DEFAULT NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    PRIMARY KEY (message_template_type_id)
);
go
{{ comment_area('abmc_message_template_type', 'EDL') }}
{{ grant_table_listed('abmc_message_template_type') }}

CREATE TABLE ZVAdminGroup.abmc_message_template (
    message_template_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    message_template_type_id INTEGER NOT NULL,
    template_name VARCHAR(64) NOT NULL,
    template_subject VARCHAR(256) DEFAULT NULL,
    template_body VARCHAR(2048) DEFAULT NULL,
    is_default_template BIT DEFAULT NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    timestamp_tms INTEGER DEFAULT NULL,
    modtimestamp_tms INTEGER DEFAULT NULL,
    PRIMARY KEY (message_template_id),
    FOREIGN KEY fkey_message_template_type_id (message_template_type_id)
        REFERENCES ZVAdminGroup.abmc_message_template_type (message_template_type_id)
);
go
{{ comment_area('abmc_message_template', 'EDL') }}
{{ grant_table_listed('abmc_message_template') }}
