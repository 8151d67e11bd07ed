{# Statements 156 to 198: report views of receivables, payables and banking, a header view and a line view each. #}
{% from 'Macros/banners.sql' import marker %}
{% from 'Macros/transaction_views.sql' import transaction_views %}

{{ marker('// Miscellaneous views end', '// Transaction AR views') }}
{{ transaction_views('invoice', 'invoice', 'sales') }}
{{ transaction_views('received_payment', 'received_payment', 'payment') }}
{{ transaction_views('estimate', 'estimate', 'sales', posts=false) }}
{{ transaction_views('sales_order', 'sales_order', 'sales', posts=false) }}
{{ transaction_views('credit_memo', 'credit_memo', 'sales') }}
{{ transaction_views('sales_receipt', 'sales_receipt', 'sales') }}
{{ transaction_views('charge', 'statement_charge', 'sales') }}
{{ transaction_views('ar_refund', 'customer_refund', 'payment') }}

{{ marker('// Transaction AR views end', '// Transaction AP views') }}
{{ transaction_views('bill', 'bill', 'expense', view_type=9) }}
{{ transaction_views('bill_check', 'bill_check', 'payment') }}
{{ transaction_views('bill_cc', 'bill_ccard', 'payment') }}
{{ transaction_views('item_receipt', 'bill', 'expense', view_type=19) }}
{{ transaction_views('po', 'purchase_order', 'sales', posts=false) }}
{{ transaction_views('vendor_credit', 'bill', 'expense', view_type=12) }}

{{ marker('// Transaction AP views end', '// Transaction bank views') }}
{{ transaction_views('check', 'check', 'expense') }}
{{ transaction_views('cc_charge', 'credit_cardcharge', 'expense', view_type=1) }}
{{ transaction_views('cc_credit', 'credit_cardcharge', 'expense', view_type=11) }}
{{ transaction_views('deposit', 'deposit', 'payment') }}
{{ transaction_views('transfer', 'transfer', 'payment') }}
{{ transaction_views('journal', 'general_journal') }}
