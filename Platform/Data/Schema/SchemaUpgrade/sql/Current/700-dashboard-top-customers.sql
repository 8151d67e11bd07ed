{# Statements 700 to 702: the five customers who bought most. Sales are credits, so the lowest sums come first. #}
{% import 'Macros/Dashboard/calendar.sql' as calendar %}
{% import 'Macros/Dashboard/postings.sql' as postings %}
{% from 'Macros/Dashboard/procedure.sql' import procedure, calendar_parameters %}
{% call procedure('TopCustomerInsightsSP', ['@Filter VARCHAR(30)'] + calendar_parameters) %}
    CREATE TABLE #MyTransactionsTC (
        customer_id INTEGER NULL,
        amount_amt  DECIMAL(20,2) NULL
    )
    CREATE TABLE #TopCustomerResult (
        root_id    INTEGER NULL,
        amount_amt DECIMAL(20,2) NULL
    )

{{ calendar.filtered_period('This Month-to-date') }}

    INSERT INTO #MyTransactionsTC (customer_id, amount_amt)
    {% for kind in ['abmc_credit_memo', 'abmc_invoice', 'abmc_sales_receipt', 'abmc_statement_charge'] %}
    SELECT l.customer_id, l.amount_amt
      FROM ZVAdminGroup.{{ kind }}_lineitem AS l
      JOIN ZVAdminGroup.{{ kind }}_header AS h ON h.transaction_id = l.transaction_id
      JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = l.item_id
     WHERE {{ postings.item_sold(kind ~ '_lineitem') }}
       AND l.is_sale_bool = 1
       AND l.customer_id <> 0
    {{ '' if loop.last else 'UNION ALL' }}
    {% endfor %}
    INSERT INTO #TopCustomerResult (root_id, amount_amt)
    SELECT c.root_id, SUM(t.amount_amt)
      FROM #MyTransactionsTC AS t
      JOIN ZVAdminGroup.abmc_customer_user AS c ON c.customer_id = t.customer_id
     WHERE c.name IS NOT NULL
     GROUP BY c.root_id

    IF EXISTS (SELECT 1 FROM #TopCustomerResult)
        SELECT TOP 5 r.amount_amt, c.name, c.customer_id, @StartDate AS startDate, @EndDate AS endDate
          FROM #TopCustomerResult AS r
          JOIN ZVAdminGroup.abmc_customer_user AS c ON c.root_id = r.root_id
         WHERE c.sublevel = 0 AND c.name IS NOT NULL
         ORDER BY r.amount_amt, c.customer_id
    ELSE
        SELECT CAST(NULL AS DECIMAL(20,2)) AS amount_amt,
               CAST(NULL AS VARCHAR(255)) AS name,
               CAST(NULL AS INTEGER) AS customer_id,
               @StartDate AS startDate,
               @EndDate AS endDate
{% endcall %}
