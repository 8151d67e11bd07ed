{# The company column of three country tables. #}
{% for table in ['abmc_trw_salestax_return', 'es_employee_attachments_payroll_item', 'abmc_vendor_eoy_form'] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD company_id INTEGER NOT NULL DEFAULT 0;
go
{% endfor %}
