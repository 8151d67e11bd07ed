{# The header and line views that give 22 types of transaction one common shape. #}
{% from 'Macros/report_views.sql' import header_and_line, hex_text %}

{# A type has the columns listed for its name, its style, or one of these groups. #}
{% set groups = {
    'form': ['invoice', 'estimate', 'sales_order', 'credit_memo', 'sales_receipt'],
    'bills': ['bill', 'item_receipt', 'vendor_credit'],
    'bill_payment': ['bill_check', 'bill_cc'],
    'card': ['cc_charge', 'cc_credit'],
} %}

{# Two statements. style: 'sales', 'expense', 'payment', or none for a type that is like no other.
   view_type tells apart the types that share their tables; orders and estimates never post. #}
{% macro transaction_views(type, tables, style=none, view_type=none, posts=true) %}
{% set traits = [type, style] %}
{% for group, members in groups.items() if type in members %}
    {% do traits.append(group) %}
{% endfor %}

{% macro only(value, types, otherwise='NULL') %}
{{ value if types.split() | select('in', traits) | list else otherwise }}
{%- endmacro %}

{% macro all_but(value, types, otherwise='NULL') %}
{{ only(otherwise, types, value) }}
{%- endmacro %}

{# A line without a quantity counts as one unit, in the direction that its amounts and flags suggest. #}
{% set quantity = 'ZVAdminGroup.GetQuantityHeuristic(' ~ [
    'l.quantity_qnty',
    'l.foreign_amount_amt',
    all_but('l.unit_price_amt, l.unit_price_pct, l.unit_price_qnty', 'assembly', '0.00, 0.00, 0.00'),
    only('l.is_purchase_bool', 'sales expense', 0),
    only('l.is_sale_bool, l.foreign_amount_qnty', 'sales', '0, 0.00'),
    only(1, 'credit_memo', 0),
    only(1, 'vendor_credit', 0),
    only(1, 'cc_credit', 0),
    'i.item_type',
] | join(', ') ~ ')' %}

{% set header_columns %}
    {{ only(hex_text('h.abm_id'), 'form po assembly') }} AS {{ only('cf_item_id_h', 'assembly', 'cf_name_id') }}
    {{ only('h.cleared_type', 'form received_payment charge ar_refund bill_payment card') }} AS cleared_type_h
    {{ all_but(hex_text('h.contact_id'),
               'received_payment charge deposit transfer journal assembly inv_adjust') }} AS contact_id_h
    h.currency_id AS currency_id_h
    {{ only('h.custom_style_id', 'form po') }} AS custom_style_id{{ all_but('_h', 'received_payment ar_refund', '') }}
    {{ all_but('h.customer_id', 'bills bill_payment po assembly inv_adjust') }} AS customer_id_h
    {{ only('h.customer_message_id', 'form') }} AS customer_message_id
    h.db_created_tms
    h.db_modified_tms
    {{ only('h.delivery_date', 'invoice estimate credit_memo sales_receipt po check') }} AS delivery_date
    h.doc_num AS doc_num_h
    {{ only('h.due_date', 'invoice estimate credit_memo charge bills bill_payment po') }} AS due_date_h
    {{ only('h.employee_id', 'check card deposit transfer journal') }} AS employee_id_h
    {{ only('h.end_balance_amt', 'bill_cc', only(0, 'check card deposit transfer')) }} AS end_balance_amt
    h.exchange_rate AS exchange_rate_h
    {{ only('h.expected_date', 'po') }} AS expected_date
    {{ only('h.fob', 'form po') }} AS fob
    {{ only('h.is_active_bool', 'sales_order', 0) }} AS is_active
    {{ only('h.is_condensed_bool', 'journal inv_adjust', 0) }} AS is_condensed
    {{ only('h.is_deposited_bool', 'received_payment ar_refund', 0) }} AS is_deposited_h
    {{ only('h.is_finance_charge_bool', 'invoice estimate', 0) }} AS is_finance_charge
    {{ only('h.is_home_currency_adjustment_bool', 'journal', 0) }} AS is_home_currency_adjustment
    {{ only('h.is_opening_balance_bool', 'invoice', 0) }} AS is_opening_balance
    {{ only('h.is_paid_bool', 'invoice sales_order credit_memo charge bills po', 0) }} AS is_paid_h
    {{ only('h.is_purchase_bool', 'bills bill_payment po deposit', 0) }} AS is_purchase_h
    {{ only('h.is_purchase_order_bool', 'po', 0) }} AS is_purchase_order_h
    {{ only('h.is_received_bool', 'po', 0) }} AS is_received_h
    {{ only('h.is_refunded_bool', 'expense ar_refund', 0) }} AS is_refunded
    {{ only('h.is_sale_bool', 'form charge', 0) }} AS is_sale_h
    {{ only('h.is_shown_in_home_currency_bool', 'journal', 0) }} AS is_shown_in_home_currency
    {{ only('h.item_id', 'assembly') }} AS item_id_h
    h.last_auditable_action
    h.last_edit_by
    h.memo AS memo_h
    h.modtimestamp_tms
    {{ only('h.other', 'form po') }} AS other
    {{ only('h.other_id', 'check card deposit transfer journal') }} AS other_id_h
    {{ only('h.payment_method_id', 'received_payment sales_receipt ar_refund') }} AS payment_method_id_h
    {{ only('h.po_num', 'form po') }} AS po_num
    {{ only('h.sales_order_num', 'invoice') }} AS sales_order_num
    {{ only('h.sales_rep_id', 'form charge') }} AS sales_rep_id
    {{ only('h.sales_tax_code_id', 'form') }} AS sales_tax_code_id_h
    {{ only('h.ship_date', 'form po') }} AS ship_date
    {{ only(hex_text('h.ship_to_id'), 'form po') }} AS ship_to_id
    {{ only('h.ship_to_name_id', 'po') }} AS ship_to_name_id
    {{ only('h.ship_via_id', 'invoice sales_order credit_memo sales_receipt po') }} AS ship_via_id
    h.target_id AS target_id_h
    {{ only('h.tax_code_id', 'expense') }} AS tax_code_id_h
    {{ only('h.terms_id', 'invoice estimate sales_order credit_memo charge bills po') }} AS terms_id
    h.trans_num
    h.transaction_date AS transaction_date_h
    h.transaction_id
    {{ only('h.transaction_name_type', 'check card deposit transfer journal') }} AS transaction_name_type_h
    {{ only('h.transaction_view_type', 'expense bill_cc') }} AS transaction_view_type_h
    {{ all_but('ZVAdminGroup.GetTxnId(h.transaction_id, h.timestamp_tms)', 'transfer') }} AS txn_ident
    {{ only('h.vendor_id', 'expense bill_payment po deposit transfer journal') }} AS vendor_id_h
    {{ only('h.vendor_message', 'po') }} AS vendor_message
{% endset %}

{% set line_columns %}
    {{ only(hex_text('l.abm_id'), 'form po assembly') }} AS cf_item_id
    l.account_id
    ISNULL(l.amount_amt, {{ 'l.amount_qnty, ' if style == 'sales' }}0.00) AS amount_amt
    {{ only('l.bank_account_type', 'check card transfer') }} AS bank_account_type
    {{ only('l.bank_ref_name', 'check card transfer') }} AS bank_ref_name
    {{ only('l.billed_date', 'sales received_payment bill_payment') }} AS billed_date
    {{ all_but('l.class_id', 'ar_refund assembly') }} AS class_id
    l.cleared_type
    {{ all_but('l.cogs_amt', 'payment', all_but(0, 'received_payment ar_refund transfer')) }} AS cogs_amt
    {{ all_but(hex_text('l.contact_id'),
               'received_payment charge deposit transfer journal assembly inv_adjust') }} AS contact_id
    l.currency_id
    {{ all_but('l.customer_id', 'assembly') }} AS customer_id
    l.doc_num
    {{ only('l.due_date', 'sales expense received_payment bill_payment') }} AS due_date
    {{ only('l.employee_id', 'expense deposit transfer journal') }} AS employee_id
    {{ only('ISNULL(l.estimate_amt, l.estimate_qnty, 0.00)',
            'sales', all_but(0, 'received_payment ar_refund transfer')) }} AS estimate_amt
    l.exchange_rate
    ISNULL(l.foreign_amount_amt, {{ 'l.foreign_amount_qnty, ' if style == 'sales' }}0.00) AS foreign_amount_amt
    {{ only('l.is_adjustment_bool', 'journal', 0) }} AS is_adjustment
    {{ only('l.is_applied_discount_bool',
            'sales expense received_payment bill_payment journal', 0) }} AS is_applied_discount
    {{ all_but('l.is_arap_bool', 'transfer inv_adjust', 0) }} AS is_arap
    {{ only('l.is_base_on_time_activity_bool', 'sales',
            only('l.is_based_on_time_act_bool', 'expense', 0)) }} AS is_based_on_time_activity
    {{ only('l.is_begin_balance_bool', 'journal', 0) }} AS is_begin_balance
    {{ only('l.is_build_bool', 'assembly', 0) }} AS is_build
    {{ all_but('l.is_deposited_bool', 'assembly inv_adjust', 0) }} AS is_deposited
    {{ only('l.is_discount_bool', 'sales expense received_payment bill_payment journal', 0) }} AS is_discount
    {{ only('l.is_estimated_bool', 'sales', 0) }} AS is_estimated
    l.is_gain_loss_target_bool AS is_gain_loss_target
    {{ all_but('l.is_groupend_row_bool', 'payment', 0) }} AS is_groupend_row
    {{ only('l.is_inactive_bool', 'sales', 0) }} AS is_inactive
    {{ only('l.is_invoiced_bool', 'sales expense', 0) }} AS is_invoiced
    {{ only('l.is_item_from_estimate_bool', 'sales', 0) }} AS is_item_from_estimate
    {{ only('l.is_item_from_sales_order_bool', 'sales', 0) }} AS is_item_from_sales_order
    {{ only('l.is_less_cashback_bool', 'deposit', 0) }} AS is_less_cashback
    {{ only('l.is_manually_closed_bool', 'sales bills check', 0) }} AS is_manually_closed
    {{ all_but('l.is_paid_bool', 'transfer assembly inv_adjust', 0) }} AS is_paid
    {{ only('l.is_purchase_bool', 'sales expense', 0) }} AS is_purchase
    {{ only('l.is_purchase_order_bool', 'sales', 0) }} AS is_purchase_order
    {{ only('l.is_receipt_bool', 'expense', 0) }} AS is_receipt
    {{ only('l.is_received_bool', 'sales expense', 0) }} AS is_received
    {{ only('l.is_sale_bool', 'sales', 0) }} AS is_sale
    {{ only('l.is_sales_order_bool', 'sales', 0) }} AS is_sales_order
    l.is_source_bool AS is_source
    {{ only('l.is_trans_tax_bool', 'sales expense', 0) }} AS is_trans_tax
    {{ only('l.is_uses_billed_date_bool', 'sales received_payment bill_payment', 0) }} AS is_uses_billed_date
    {{ only('l.is_value_adjust_bool', 'inv_adjust', 0) }} AS is_value_adjust
    {{ all_but('l.item_id', 'payment') }} AS item_id
    {{ all_but('l.lineitem_name_type', 'assembly') }} AS lineitem_name_type
    {{ only('l.manufacturer_part_num', 'po') }} AS manufacturer_part_num
    {{ only('ISNULL(l.markup_amt, l.markup_amt_qnty, 0.00)', 'sales', 0) }} AS markup_amt
    {{ only('l.markup_amt_pct', 'sales', 0) }} AS markup_amt_pct
    l.memo
    l.next_target_id
    {{ only('l.nom_total_amt', 'sales', all_but(0, 'received_payment ar_refund')) }} AS nom_total_amt
    {{ all_but('l.open_balance_amt', 'transfer assembly inv_adjust', 0) }} AS open_balance_amt
    {{ only('l.open_qnty', 'sales expense inv_adjust', 0) }} AS open_qnty
    {{ only('l.other_id', 'expense deposit transfer journal') }} AS other_id
    {{ only('l.other1', 'sales') }} AS other1
    {{ only('l.other2', 'sales') }} AS other2
    {{ only('l.payment_entry_type', 'received_payment sales_receipt check') }} AS payment_entry_type
    {{ only('l.payment_method_id', 'sales received_payment ar_refund bill_payment deposit') }} AS payment_method_id
    {{ all_but(quantity, 'payment journal', 0) }} AS quantity_qnty
    {{ all_but('l.reconcile_date', 'assembly') }} AS reconcile_date
    l.reimbursed_type
    {{ only('l.sales_order_qnty', 'sales', only(0, 'received_payment ar_refund')) }} AS sales_order_qnty
    {{ only('l.sales_tax_code_id', 'sales') }} AS sales_tax_code_id
    {{ only('l.service_date', 'sales') }} AS service_date
    l.sibling_account_id
    {{ all_but('l.site_id', 'payment') }} AS site_id
    l.target_id
    {{ only('l.tax_code_id', 'expense') }} AS tax_code_id
    {{ only('l.taxable_discount_amt', 'sales', all_but(0, 'received_payment ar_refund')) }} AS taxable_discount_amt
    l.transaction_date
    {{ all_but('l.transaction_name_type', 'assembly') }} AS transaction_name_type
    l.transaction_view_type
    {{ all_but('ZVAdminGroup.GetTxnId(l.target_id, h.timestamp_tms) AS txnline_ident',
               'received_payment bill_payment assembly', '') }}
    {{ all_but('l.unit_id', 'payment card') }} AS unit_id
    {{ all_but('ISNULL(l.unit_price_amt, l.unit_price_qnty, 0.00)', 'payment assembly', 0) }} AS unit_price_amt
    {{ only('l.unit_price_pct', 'sales expense journal', 0) }} AS unit_price_pct
    {{ all_but('l.vendor_id', 'assembly inv_adjust') }} AS vendor_id
{% endset %}

{% set filter = 'h.is_memorized_transaction_bool = 0'
    ~ (' AND h.is_no_post_bool = 0' if posts else '')
    ~ (' AND h.transaction_view_type = ' ~ view_type if view_type else '') %}
{{ header_and_line(type, 'abmc_' ~ tables, filter, header_columns, line_columns,
                   items=style != 'payment' and type != 'journal') }}
{% endmacro %}
