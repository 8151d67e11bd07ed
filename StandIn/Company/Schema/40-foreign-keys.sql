-- Foreign keys. All are checked on commit, since a header and its source line refer to each other.

{% macro foreign_key(table, column, parent, parent_column=none) -%}
ALTER TABLE ZVAdminGroup.{{ table }}
    ADD FOREIGN KEY fkey_{{ column }} ({{ column }})
    REFERENCES ZVAdminGroup.{{ parent }} ({{ parent_column or column }}) CHECK ON COMMIT
go
{%- endmacro %}

{% for list in ['account', 'customer', 'item', 'other', 'vendor'] %}
{{ foreign_key('abmc_' ~ list ~ '_internal', list ~ '_id', 'abmc_' ~ list ~ '_user') }}
{% endfor %}

{% for kind in ['abmc_bill', 'abmc_bill_ccard', 'abmc_bill_check', 'abmc_check', 'abmc_credit_cardcharge',
                'abmc_credit_memo', 'abmc_deposit', 'abmc_estimate', 'abmc_general_journal',
                'abmc_inventory_adjust', 'abmc_invoice', 'abmc_item_assembly', 'abmc_purchase_order',
                'abmc_received_payment', 'abmc_sales_order', 'abmc_sales_receipt', 'abmc_statement_charge',
                'abmc_transfer', 'es_liability_adjust', 'es_liability_payment', 'es_paycheck'] %}
{{ foreign_key(kind ~ '_header', 'target_id', kind ~ '_lineitem') }}
{{ foreign_key(kind ~ '_lineitem', 'transaction_id', kind ~ '_header') }}
{% endfor %}

-- The keys that step 55.1 must carry over when it rebuilds these tables.
{{ foreign_key('es_paycheck_header', 'employee_id', 'abmc_employee') }}

{% for table in ['es_paycheck_lineitem', 'es_liability_adjust_lineitem'] %}
{{ foreign_key(table, 'account_id', 'abmc_account_user') }}
{{ foreign_key(table, 'class_id', 'abmc_class') }}
{{ foreign_key(table, 'employee_id', 'abmc_employee') }}
{{ foreign_key(table, 'payroll_item_id', 'es_payroll_item') }}
{% endfor %}
{{ foreign_key('es_paycheck_lineitem', 'customer_id', 'abmc_customer_user') }}
{{ foreign_key('es_paycheck_lineitem', 'item_id', 'abmc_item_user') }}

{{ foreign_key('abmc_time_activity', 'class_id', 'abmc_class') }}
{{ foreign_key('abmc_time_activity', 'customer_id', 'abmc_customer_user') }}
{{ foreign_key('abmc_time_activity', 'employee_id', 'es_employee') }}
{{ foreign_key('abmc_time_activity', 'item_id', 'abmc_item_user') }}
{{ foreign_key('abmc_time_activity', 'job_id', 'abmc_customer_user', 'customer_id') }}
{{ foreign_key('abmc_time_activity', 'other_id', 'abmc_other_user') }}
{{ foreign_key('abmc_time_activity', 'payroll_item_id', 'es_payroll_item') }}
{{ foreign_key('abmc_time_activity', 'vendor_id', 'abmc_vendor_user') }}
