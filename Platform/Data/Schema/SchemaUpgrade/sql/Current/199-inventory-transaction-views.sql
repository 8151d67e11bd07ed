{# Statements 199 to 215: report views of inventory transactions, and of the inventory lines behind other ones. #}
{% from 'Macros/banners.sql' import marker %}
{% from 'Macros/report_views.sql' import header_and_line %}
{% from 'Macros/transaction_views.sql' import transaction_views %}

{# Unfiltered: memorized and non-posting transactions show, and so does every type that shares the table. #}
{% macro inventory_lines(type, tables) %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_txn_{{ type }}_line_inv AS
SELECT account_id,
       amount_amt,
       db_created_tms,
       db_modified_tms,
       foreign_amount_amt,
       inventory_record_id,
       quantity_qnty,
       target_id,
       target_type
  FROM ZVAdminGroup.abmc_{{ tables }}_inventory_lineitem;
go
{% endmacro %}

{{ marker('// Transaction Bank views end', '// Transaction Inventory views') }}
{{ inventory_lines('assembly', 'item_assembly') }}
{{ transaction_views('assembly', 'item_assembly') }}
{{ inventory_lines('bill', 'bill') }}
{{ inventory_lines('charge', 'statement_charge') }}
{{ inventory_lines('check', 'check') }}
{{ inventory_lines('cc_charge', 'credit_cardcharge') }}
{{ inventory_lines('credit_memo', 'credit_memo') }}
{{ inventory_lines('journal', 'general_journal') }}
{{ inventory_lines('inv_adjust', 'inventory_adjust') }}
{{ transaction_views('inv_adjust', 'inventory_adjust') }}

{% set transfer_header %}
    h.currency_id AS currency_id_h
    h.db_created_tms
    h.db_modified_tms
    h.doc_num AS doc_num_h
    h.exchange_rate AS exchange_rate_h
    h.is_condensed_bool AS is_condensed
    h.last_auditable_action
    h.last_edit_by
    h.memo AS memo_h
    h.modtimestamp_tms
    h.sticky_note
    h.target_id AS target_id_h
    h.trans_num
    h.transaction_date AS transaction_date_h
    h.transaction_id
    ZVAdminGroup.GetTxnId(h.transaction_id, h.timestamp_tms) AS txn_ident
{% endset %}
{% set transfer_line %}
    l.account_id
    ISNULL(l.amount_amt, 0.00) AS amount_amt
    l.class_id
    l.currency_id
    l.doc_num
    l.exchange_rate
    ISNULL(l.foreign_amount_amt, 0.00) AS foreign_amount_amt
    l.is_gain_loss_target_bool AS is_gain_loss_target
    l.is_groupend_row_bool AS is_groupend_row
    l.is_inv_transfer_to_line_bool AS is_inv_transfer_to_line
    l.is_source_bool AS is_source
    l.item_id
    l.memo
    l.next_target_id
    l.pair_target_id
    ISNULL(l.quantity_qnty, l.derived_OnHand_qnty) AS quantity_qnty
    l.sibling_account_id
    l.site_id
    l.target_id
    l.transaction_date
    l.transaction_view_type
    ZVAdminGroup.GetTxnId(l.target_id, h.timestamp_tms) AS txnline_ident
    l.unit_id
{% endset %}
{{ header_and_line('inv_transfer', 'abmc_inventory_transfer',
                   'h.is_memorized_transaction_bool = 0 AND h.is_no_post_bool = 0', transfer_header, transfer_line) }}

{{ inventory_lines('invoice', 'invoice') }}
{{ inventory_lines('sales_receipt', 'sale_receipt') }}
