{# Widens the columns of bank and identity numbers. #}
{% for table, column in [
    ('es_employee', 'social_security_num'),
    ('abmc_vendor_bank_account', 'bank_account_num'),
    ('abmc_vendor_bank_account', 'bank_routing_num'),
    ('abmc_vendor_user', 'bank_account_number'),
    ('abmc_vendor_user', 'tax_identifier'),
    ('abmc_account_user', 'bank_number'),
    ('abmc_account_user', 'routing_number'),
] %}
ALTER TABLE ZVAdminGroup.{{ table }} ALTER {{ column }} VARCHAR(257);
go
{% endfor %}
