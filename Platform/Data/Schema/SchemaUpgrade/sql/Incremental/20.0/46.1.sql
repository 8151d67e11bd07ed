{# Direct deposit for vendors: their settings, their bank accounts and the state of each check. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.abmc_vendor_direct_deposit_info (
    vendor_id                 INTEGER     NOT NULL,
    vendor_guid               VARCHAR(40) NOT NULL,
    is_vendor_dd_enabled_bool BIT         NOT NULL DEFAULT 0,
    is_email_required_bool    BIT         NOT NULL DEFAULT 0,
    db_created_tms            TIMESTAMP   NOT NULL,
    db_modified_tms           TIMESTAMP   NOT NULL,
    company_id                INTEGER     NULL,
    PRIMARY KEY (vendor_id)
);
go
{{ grant_table('abmc_vendor_direct_deposit_info') }}
{{ comment_area('abmc_vendor_direct_deposit_info', 'EDL') }}
{{ add_foreign_key('abmc_vendor_direct_deposit_info', 'vendor_id', 'abmc_vendor_user') }}

CREATE TABLE ZVAdminGroup.abmc_vendor_bank_account (
    vendor_bank_account_id INTEGER     NOT NULL DEFAULT AUTOINCREMENT,
    vendor_id              INTEGER     NOT NULL,
    bank_account_guid      VARCHAR(40) NOT NULL,
    bank_ref_name          VARCHAR(50) NOT NULL,
    bank_routing_num       VARCHAR(10) NOT NULL,
    bank_account_num       VARCHAR(26) NOT NULL,
    bank_account_type      SMALLINT    NOT NULL,
    expired_date           DATE        NULL,
    db_created_tms         TIMESTAMP   NOT NULL,
    db_modified_tms        TIMESTAMP   NOT NULL,
    company_id             INTEGER     NULL,
    PRIMARY KEY (vendor_bank_account_id)
);
go
{{ grant_table('abmc_vendor_bank_account') }}
{{ comment_area('abmc_vendor_bank_account', 'EDL') }}
{{ add_foreign_key('abmc_vendor_bank_account', 'vendor_id', 'abmc_vendor_user') }}

CREATE TABLE ZVAdminGroup.abmc_check_direct_deposit_info (
    transaction_id         INTEGER     NOT NULL,
    is_dd_payment_method   BIT         NOT NULL DEFAULT 0,
    direct_deposit_status  SMALLINT    NOT NULL,
    direct_deposit_guid    VARCHAR(40) NOT NULL,
    vendor_bank_account_id INTEGER     NULL,
    db_created_tms         TIMESTAMP   NOT NULL,
    db_modified_tms        TIMESTAMP   NOT NULL,
    company_id             INTEGER     NULL,
    PRIMARY KEY (transaction_id)
);
go
{{ grant_table('abmc_check_direct_deposit_info') }}
{{ comment_area('abmc_check_direct_deposit_info', 'TXN') }}
{{ add_foreign_key('abmc_check_direct_deposit_info', 'vendor_bank_account_id', 'abmc_vendor_bank_account') }}
