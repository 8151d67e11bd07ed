{# The Canadian and UK columns of the accounting tables. #}
{% from 'Macros/tables.sql' import add_columns %}

{% call add_columns('abmc_ar_credit_card_payment') %}
    system_trace_number   INTEGER    NULL
    transaction_time_zone VARCHAR(6) NULL
    terminal_id           VARCHAR(9) NULL
    response_code         VARCHAR(3) NULL
{% endcall %}

{% call add_columns('abmc_bill_ccard_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_bill_check_lineitem') %}
    is_suspense_bool       BIT           NOT NULL DEFAULT 0
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_bill_lineitem') %}
    taxable_amount_qnty    NUMERIC(20,5) NULL
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_check_lineitem') %}
    taxable_amount_qnty    NUMERIC(20,5) NULL
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_credit_cardcharge_lineitem') %}
    taxable_amount_qnty    NUMERIC(20,5) NULL
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_credit_memo_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_customer_refund_lineitem') %}
    net_open_balance_amt     NUMERIC(20,5) NULL
    tax_open_balance_amt     NUMERIC(20,5) NULL
    gross_open_balance_amt   NUMERIC(20,5) NULL
    ar_debit_card_payment_id INTEGER       NULL
{% endcall %}

{% call add_columns('abmc_customer_user') %}
    use_customer_tax_code_bool BIT NOT NULL DEFAULT 0
{% endcall %}

{% call add_columns('abmc_deposit_lineitem') %}
    net_amount_amt         NUMERIC(20,5) NULL
    tax_amount_amt         NUMERIC(20,5) NULL
    gross_amount_amt       NUMERIC(20,5) NULL
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_estimate_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_general_journal_lineitem') %}
    net_amount_amt                   NUMERIC(20,5) NULL
    tax_amount_amt                   NUMERIC(20,5) NULL
    gross_amount_amt                 NUMERIC(20,5) NULL
    net_open_balance_amt             NUMERIC(20,5) NULL
    tax_open_balance_amt             NUMERIC(20,5) NULL
    gross_open_balance_amt           NUMERIC(20,5) NULL
    is_sales_taxable_adjustment_bool BIT           NOT NULL DEFAULT 0
    tax_amount_qnty                  NUMERIC(20,5) NULL
    taxable_amount_amt               NUMERIC(20,5) NULL
    taxable_amount_qnty              NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_invoice_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_purchase_order_header') %}
    tax_code_id INTEGER NULL
{% endcall %}

{% call add_columns('abmc_purchase_order_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_received_payment_lineitem') %}
    net_open_balance_amt     NUMERIC(20,5) NULL
    tax_open_balance_amt     NUMERIC(20,5) NULL
    gross_open_balance_amt   NUMERIC(20,5) NULL
    ar_debit_card_payment_id INTEGER       NULL
{% endcall %}

{% call add_columns('abmc_sales_order_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_sales_receipt_lineitem') %}
    net_open_balance_amt     NUMERIC(20,5) NULL
    tax_open_balance_amt     NUMERIC(20,5) NULL
    gross_open_balance_amt   NUMERIC(20,5) NULL
    ar_debit_card_payment_id INTEGER       NULL
{% endcall %}

{% call add_columns('abmc_statement_charge_lineitem') %}
    net_open_balance_amt   NUMERIC(20,5) NULL
    tax_open_balance_amt   NUMERIC(20,5) NULL
    gross_open_balance_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_transaction_link') %}
    net_amount_amt   NUMERIC(20,5) NULL
    tax_amount_amt   NUMERIC(20,5) NULL
    gross_amount_amt NUMERIC(20,5) NULL
{% endcall %}

{% call add_columns('abmc_vendor_user') %}
    tax_label                        VARCHAR(21) NULL
    is_tax_exception_data_valid_bool BIT         NOT NULL DEFAULT 0
    bank_account_name                VARCHAR(42) NULL
    sort_code                        VARCHAR(9)  NULL
    bank_account_number              VARCHAR(21) NULL
    is_tax_app_method_accrual_bool   BIT         NOT NULL DEFAULT 1
    business_number                  VARCHAR(17) NULL
    is_T5018_vendor_bool             BIT         NOT NULL DEFAULT 0
    is_T4A_vendor_bool               BIT         NOT NULL DEFAULT 0
    is_tax_billable_bool             BIT         NOT NULL DEFAULT 0
{% endcall %}
