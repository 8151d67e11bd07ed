{# The place of a line within its transaction. #}
{% for table in [
    'abmc_bill_ccard_lineitem',
    'abmc_bill_check_lineitem',
    'abmc_bill_lineitem',
    'abmc_check_lineitem',
    'abmc_credit_cardcharge_lineitem',
    'abmc_credit_memo_lineitem',
    'abmc_customer_refund_lineitem',
    'abmc_deposit_lineitem',
    'abmc_estimate_lineitem',
    'abmc_general_journal_lineitem',
    'abmc_inventory_adjust_lineitem',
    'abmc_inventory_transfer_lineitem',
    'abmc_invoice_lineitem',
    'abmc_item_assembly_lineitem',
    'abmc_purchase_order_lineitem',
    'abmc_received_payment_lineitem',
    'abmc_sales_order_lineitem',
    'abmc_sales_receipt_lineitem',
    'abmc_statement_charge_lineitem',
    'abmc_transfer_lineitem',
    'es_liability_adjust_lineitem',
    'es_liability_payment_lineitem',
    'es_paycheck_lineitem',
] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD txn_line_order INTEGER;
go
{% endfor %}
