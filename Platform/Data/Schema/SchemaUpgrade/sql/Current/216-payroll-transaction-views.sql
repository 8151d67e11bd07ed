{# Statements 216 to 228: report views of payroll transactions. #}
{% from 'Macros/banners.sql' import marker %}
{% from 'Macros/report_views.sql' import header_and_line, hex_text %}

{# Columns marked * tell who was paid, or their wage bases. The account views leave them out. #}
{% macro unmarked(columns) %}
{% for column in columns.splitlines() if not column.lstrip().startswith('*') %}
{{ column }}
{% endfor %}
{% endmacro %}

{# Four statements: the full views for the payroll staff, then the account views, which accountants may read too. #}
{% macro payroll_views(type, tables, filter, header, line) %}
{{ header_and_line(type, tables, filter, header.replace('  * ', ''), line.replace('  * ', '')) }}
{{ header_and_line(type ~ '_acct', tables, filter, unmarked(header), unmarked(line)) }}
{% endmacro %}

{{ marker('// Transaction Inventory views end', '// Transaction Pay views') }}

{% set header %}
  * {{ hex_text('h.contact_id') }} AS contact_id_h
    h.currency_id AS currency_id_h
    h.db_created_tms
    h.db_modified_tms
    h.do_not_accrue_time_bool AS do_not_accrue_time
    h.doc_num AS doc_num_h
  * h.email
  * h.email_date
  * h.employee_id AS employee_id_h
    h.exchange_rate AS exchange_rate_h
    h.is_voided_bool AS is_voided_h
    h.last_auditable_action
    h.last_edit_by
    h.memo AS memo_h
    h.modtimestamp_tms
    h.pay_period_begin_date
    h.pay_period_end_date
    h.payroll_date AS payroll_date_h
    h.target_id AS target_id_h
    h.trans_num
    h.transaction_date AS transaction_date_h
    h.transaction_id
    h.transaction_view_type AS transaction_view_type_h
{% endset %}
{% set line %}
    l.account_id
    ISNULL(l.amount_amt, l.amount_qnty, 0.00) AS amount_amt
    ISNULL(l.calculated_amt, l.calculated_qnty, 0.00) AS calculated_amt
    l.class_id
    l.cleared_type
  * {{ hex_text('l.contact_id') }} AS contact_id
    l.currency_id
  * l.customer_id
    l.doc_num
  * l.employee_id
    l.exchange_rate
    ISNULL(l.foreign_amount_amt, 0.00) AS foreign_amount_amt
    l.hours_worked_time
    ISNULL(l.income_subject_to_tax_amt, 0.00) AS income_subject_to_tax_amt
    l.is_gain_loss_target_bool AS is_gain_loss_target
    l.is_groupend_row_bool AS is_groupend_row
    l.is_has_payitem_bool AS is_has_payitem
    l.is_purchase_bool AS is_purchase
    l.is_source_bool AS is_source
  * l.item_id
  * l.lineitem_name_type
    l.memo
    l.next_target_id
    0 AS payroll_date
    l.payroll_item_id
    ISNULL(l.quantity_amt, l.quantity_qnty, 0.00) AS quantity_amt
    ISNULL(l.rate_amt, l.rate_qnty, 0.00) AS rate_amt
    l.rate_pct
    l.reconcile_date
    l.reimbursed_type
    l.sibling_account_id
    l.target_id
  * ISNULL(l.tips_wage_base_amt, 0.00) AS tips_wage_base_amt
    l.transaction_date
  * l.transaction_name_type
    l.transaction_view_type
  * ISNULL(l.wage_base_amt, 0.00) AS wage_base_amt
    ISNULL(l.workers_comp_code_rate_amt, 0.00) AS workers_comp_code_rate_amt
    ISNULL(l.year_to_date_amt, l.year_to_date_qnty, 0.00) AS year_to_date_amt
{% endset %}
{{ payroll_views('paycheck', 'es_paycheck', 'h.is_no_post_bool = 0', header, line) }}

{% set header %}
    h.accrual_period_begin_date
    h.affects_accounts_type
  * {{ hex_text('h.contact_id') }} AS contact_id_h
    h.currency_id AS currency_id_h
    h.db_created_tms
    h.db_modified_tms
    h.doc_num AS doc_num_h
    h.exchange_rate AS exchange_rate_h
    h.is_voided_bool AS is_voided
    h.last_auditable_action
    h.last_edit_by
    h.memo AS memo_h
    h.modtimestamp_tms
  * h.other_id AS other_id_h
    h.payroll_date AS payroll_date_h
    h.period_description
    h.settlement_date
    h.target_id AS target_id_h
    h.trans_num
    h.transaction_date AS transaction_date_h
    h.transaction_id AS transaction_id_h
  * h.transaction_name_type AS transaction_name_type_h
    h.transaction_view_type AS transaction_view_type_h
  * h.vendor_id AS vendor_id_h
{% endset %}
{% set line %}
    l.account_id
    ISNULL(l.amount_amt, 0.00) AS amount_amt
    l.class_id
    l.cleared_type
  * {{ hex_text('l.contact_id') }} AS contact_id
    l.currency_id
  * l.customer_id
    l.doc_num
    l.exchange_rate
    ISNULL(l.foreign_amount_amt, 0.00) AS foreign_amount_amt
    l.is_has_payitem_bool AS is_has_payitem
    l.is_paid_bool AS is_paid
    l.is_purchase_bool AS is_purchase
    l.is_source_bool AS is_source
  * l.lineitem_name_type
    0 AS memo
    l.next_target_id
    ISNULL(l.open_balance_amt, 0.00) AS open_balance_amt
  * l.other_id
    l.payroll_date
    l.payroll_item_id
    l.reconcile_date
    l.reimbursed_type
    l.sibling_account_id
    l.target_id
    l.transaction_date
    l.transaction_id
  * l.transaction_name_type
    l.transaction_view_type
  * 0 AS vendor_id
{% endset %}
{{ payroll_views('pay_liab', 'es_liability_payment', 'h.is_memorized_transaction_bool = 0', header, line) }}

{% set header %}
    h.affects_accounts_type
    h.currency_id AS currency_id_h
    h.db_created_tms
    h.db_modified_tms
    h.doc_num AS doc_num_h
  * h.employee_id AS employee_id_h
    h.exchange_rate AS exchange_rate_h
    h.is_condensed_bool AS is_condensed
    h.is_voided_bool AS is_voided
    h.last_auditable_action
    h.last_edit_by
    h.memo AS memo_h
    h.modtimestamp_tms
    h.pay_period_begin_date
    h.pay_period_end_date
    h.payroll_date AS payroll_date_h
    h.target_id AS target_id_h
    h.trans_num
    h.transaction_date AS transaction_date_h
    h.transaction_id AS transaction_id_h
    h.transaction_view_type AS transaction_view_type_h
{% endset %}
{% set line %}
    l.account_id
    ISNULL(l.amount_amt, 0.00) AS amount_amt
    ISNULL(l.calculated_amt, 0.00) AS calculated_amt
    l.class_id
    l.cleared_type
    l.currency_id
    l.doc_num
  * l.employee_id
    l.exchange_rate
  * l.experience_mod_rate_pct
    ISNULL(l.foreign_amount_amt, 0.00) AS foreign_amount_amt
    l.hours_worked_time
    ISNULL(l.income_subject_to_tax_amt, 0.00) AS income_subject_to_tax_amt
    l.is_gain_loss_target_bool AS is_gain_loss_target
    l.is_has_payitem_bool AS is_has_payitem
    l.is_source_bool AS is_source
  * l.lineitem_name_type
    l.memo
    l.next_target_id
    l.payroll_date
    l.payroll_item_id
    ISNULL(l.rate_amt, 0.00) AS rate_amt
    l.rate_pct
    l.reconcile_date
    l.reimbursed_type
    l.sibling_account_id
    l.target_id
  * ISNULL(l.tips_wage_base_amt, 0.00) AS tips_wage_base_amt
    l.transaction_date
    l.transaction_id
  * l.transaction_name_type
    l.transaction_view_type
  * ISNULL(l.wage_base_amt, 0.00) AS wage_base_amt
    ISNULL(l.workers_comp_code_rate_amt, 0.00) AS workers_comp_code_rate_amt
{% endset %}
{{ payroll_views('pay_liab_adj', 'es_liability_adjust', 'h.is_no_post_bool = 0', header, line) }}
