{# Electronic payments on payment lines. #}
{% for table in ['abmc_received_payment_lineitem', 'abmc_sales_receipt_lineitem', 'abmc_check_lineitem'] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD epayment_txn_ident VARCHAR(25) NULL;
go
ALTER TABLE ZVAdminGroup.{{ table }} ADD payment_entry_type SMALLINT NULL;
go
{% endfor %}
