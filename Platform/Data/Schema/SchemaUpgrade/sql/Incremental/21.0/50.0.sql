{# The display order of thirteen lists. #}
{% for table in [
    'abmc_account_internal',
    'abmc_customer_internal',
    'abmc_vendor_internal',
    'abmc_item_internal',
    'abmc_other_internal',
    'abmc_employee',
    'abmc_class',
    'abmc_customer_type',
    'abmc_vendor_type',
    'abmc_memorized_transactions',
    'abmc_memorized_reports',
    'abmc_job_type',
    'abmc_unit',
] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD display_index_next INTEGER NOT NULL DEFAULT 0;
go
{% endfor %}
