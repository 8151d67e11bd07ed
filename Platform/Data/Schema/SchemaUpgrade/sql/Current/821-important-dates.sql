{# Statements 821 and 822: when orders were invoiced and shipped, and when invoices and bills were paid. #}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_TransactionImportantDates AS
SELECT h.transaction_id AS TxnID,
       MIN(invoice.transaction_date) AS FirstInvoicedDate,
       MAX(invoice.transaction_date) AS LastInvoicedDate,
       MIN(invoice.ship_date) AS FirstShipDate,
       MAX(invoice.ship_date) AS LastShipDate,
       NULL AS FirstPaymentDate,
       NULL AS LastPaymentDate
  FROM ZVAdminGroup.abmc_sales_order_header AS h
  JOIN ZVAdminGroup.abmc_transaction_link AS k ON k.transaction_id = h.transaction_id
  JOIN ZVAdminGroup.abmc_invoice_header AS invoice ON invoice.transaction_id = k.transaction_2_id
 GROUP BY h.transaction_id
{# The links to payments, credits and discounts. #}
{% for table, link_types in [('abmc_invoice_header', '3, 4, 5, 11, 12, 17'), ('abmc_bill_header', '6, 7, 8, 16')] %}
UNION ALL
SELECT h.transaction_id, NULL, NULL, NULL, NULL, MIN(k.transaction_date), MAX(k.transaction_date)
  FROM ZVAdminGroup.{{ table }} AS h
  JOIN ZVAdminGroup.abmc_transaction_link AS k ON k.transaction_id = h.transaction_id
 WHERE k.link_type IN ({{ link_types }})
 GROUP BY h.transaction_id{{ ';' if loop.last }}
{% endfor %}
go

{% macro dates_by_customer(table) -%}
(SELECT customer_id, MIN(transaction_date) AS first_date, MAX(transaction_date) AS last_date
          FROM ZVAdminGroup.{{ table }}
         GROUP BY customer_id)
{%- endmacro %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_CustomerImportantDates AS
SELECT e.customer_id AS CustomerListID,
       invoices.first_date AS FirstInvoicedDate,
       invoices.last_date AS LastInvoicedDate,
       payments.first_date AS FirstPaymentDate,
       payments.last_date AS LastPaymentDate
  FROM ZVAdminGroup.abmc_customer_user AS e
  JOIN {{ dates_by_customer('abmc_invoice_header') }} AS invoices ON invoices.customer_id = e.customer_id
  LEFT OUTER JOIN {{ dates_by_customer('abmc_received_payment_header') }} AS payments
    ON payments.customer_id = e.customer_id;
go
