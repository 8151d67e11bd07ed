{# Moves the direct-deposit data from its side tables into the vendors and the check headers. #}
{% from 'Macros/tables.sql' import add_columns %}

{% set check_headers = ['abmc_check_header', 'abmc_bill_check_header'] %}

{% call add_columns('abmc_vendor_user') %}
    vendor_guid               VARCHAR(40) NULL
    is_vendor_dd_enabled_bool BIT         NOT NULL DEFAULT 0
    is_email_required_bool    BIT         NOT NULL DEFAULT 0
{% endcall %}

{% for header in check_headers %}
{% call add_columns(header) %}
    is_dd_payment_method   BIT         NOT NULL DEFAULT 0
    direct_deposit_status  SMALLINT    NULL
    direct_deposit_guid    VARCHAR(40) NULL
    vendor_bank_account_id INTEGER     NULL
{% endcall %}
{% endfor %}

{% for header in check_headers %}
BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';
    UPDATE ZVAdminGroup.{{ header }} h
       SET h.is_dd_payment_method   = d.is_dd_payment_method,
           h.direct_deposit_status  = d.direct_deposit_status,
           h.direct_deposit_guid    = d.direct_deposit_guid,
           h.vendor_bank_account_id = d.vendor_bank_account_id
      FROM ZVAdminGroup.{{ header }} h
      JOIN ZVAdminGroup.abmc_check_direct_deposit_info d ON d.transaction_id = h.transaction_id;
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go
{% endfor %}

BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';
    UPDATE ZVAdminGroup.abmc_vendor_user v
       SET v.vendor_guid               = d.vendor_guid,
           v.is_vendor_dd_enabled_bool = d.is_vendor_dd_enabled_bool,
           v.is_email_required_bool    = d.is_email_required_bool
      FROM ZVAdminGroup.abmc_vendor_user v
      JOIN ZVAdminGroup.abmc_vendor_direct_deposit_info d ON d.vendor_id = v.vendor_id;
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go

DROP TABLE ZVAdminGroup.abmc_check_direct_deposit_info;
go
DROP TABLE ZVAdminGroup.abmc_vendor_direct_deposit_info;
go
