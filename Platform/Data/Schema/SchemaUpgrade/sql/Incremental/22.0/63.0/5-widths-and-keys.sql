{# Two columns that are wider outside the US, and the keys of the new tables. #}
ALTER TABLE ZVAdminGroup.abmc_audit_lineitem MODIFY currency_code VARCHAR(101) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_custom_style MODIFY name VARCHAR(42) NULL;
go

{% macro add_restricting_key(table, name, column, parent) %}
ALTER TABLE ZVAdminGroup.{{ table }}
    ADD FOREIGN KEY {{ name }} ({{ column }})
    REFERENCES ZVAdminGroup.{{ parent }} ({{ column }}) ON UPDATE RESTRICT ON DELETE RESTRICT CHECK ON COMMIT;
go
{% endmacro %}

{{ add_restricting_key('es_employee_payroll_vacation_pay_items', 'fkey_employee_id', 'employee_id', 'es_employee') }}
{% for table in ['abmc_customer_refund_lineitem', 'abmc_received_payment_lineitem', 'abmc_sales_receipt_lineitem'] %}
{{ add_restricting_key(table, 'fkey_ar_debit_card_payment_id', 'ar_debit_card_payment_id', 'abmc_ar_debit_card_payment') }}
{% endfor %}
{{ add_restricting_key('abmc_vendor_eoy_form', 'fkey_eoy_vendor_id', 'vendor_id', 'abmc_vendor_user') }}
