{# The attachment flag of transactions, names, accounts, items and time activities. #}
{% from 'Macros/release20_headers.sql' import headers %}

{% for table in headers + [
    'abmc_account_user',
    'abmc_customer_user',
    'abmc_vendor_user',
    'abmc_item_user',
    'abmc_employee',
    'abmc_other_user',
    'abmc_time_activity',
] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD has_attachments_bool BIT NOT NULL DEFAULT 0;
go
{% endfor %}
