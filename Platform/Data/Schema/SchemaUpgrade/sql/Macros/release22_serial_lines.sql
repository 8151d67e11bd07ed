{# The kinds of transaction to which step 63.3 gives a serial-number line table, each with the name of that table's key
   to its transaction line. Released steps use this list, so it must never change. #}

{% set target_keys = {
    'bill': 'bill_line_targ_id',
    'check': 'check_line_targ_id',
    'credit_cardcharge': 'credit_cc_line_targ_id',
    'credit_memo': 'credit_memo_line_targ_id',
    'estimate': 'estimate_line_targ_id',
    'inventory_adjust': 'inv_adjust_line_targ_id',
    'inventory_transfer': 'inv_transfer_line_targ_id',
    'invoice': 'invoice_line_targ_id',
    'item_assembly': 'item_ass_line_targ_id',
    'purchase_order': 'po_line_targ_id',
    'sales_order': 'so_line_targ_id',
    'sales_receipt': 'sales_receipt_line_targ_id',
    'statement_charge': 'stmt_charge_line_targ_id',
} %}
