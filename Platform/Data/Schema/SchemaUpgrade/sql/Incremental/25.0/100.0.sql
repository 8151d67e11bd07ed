{# Sending forms: faxes, payments, paychecks and W-2 files, and new widths for the texts. #}
{% from 'Macros/sendforms.sql' import link_to_sendforms %}

ALTER TABLE ZVAdminGroup.abmc_transaction_sendforms ADD fax_sentdate INTEGER DEFAULT NULL;
go
{{ link_to_sendforms('abmc_received_payment_header') }}
{{ link_to_sendforms('es_paycheck_header') }}

ALTER TABLE ZVAdminGroup.abmc_sendforms_message
    ALTER t4_savedpdfpath VARCHAR(261) DEFAULT NULL,
    ALTER t4_savedpdffilename VARCHAR(261) DEFAULT NULL,
    ALTER t4_savedxmlpath VARCHAR(261) DEFAULT NULL,
    ALTER t4_savedxmlfilename VARCHAR(261) DEFAULT NULL,
    ADD w2_filepath VARCHAR(261) DEFAULT NULL,
    ADD w2_filename VARCHAR(261) DEFAULT NULL,
    ALTER email_to_address VARCHAR(1025) DEFAULT NULL,
    ALTER email_cc_address VARCHAR(1025) DEFAULT NULL,
    ALTER email_from_address VARCHAR(257) DEFAULT NULL,
    ALTER email_bcc_address VARCHAR(1025) DEFAULT NULL,
    ALTER email_subject VARCHAR(257) DEFAULT NULL,
    ALTER email_body VARCHAR(32001) DEFAULT NULL,
    ALTER message_template_name VARCHAR(61) DEFAULT NULL;
go

ALTER TABLE ZVAdminGroup.abmc_message_template_type ALTER template_bcc VARCHAR(1025) DEFAULT NULL;
go

{# The name shrinks from 64 characters. One that does not fit fails the step; it is not ours to cut. #}
ALTER TABLE ZVAdminGroup.abmc_message_template
    ALTER template_name VARCHAR(61) NOT NULL,
    ALTER template_subject VARCHAR(257) DEFAULT NULL,
    ALTER template_body VARCHAR(32001) DEFAULT NULL;
go
