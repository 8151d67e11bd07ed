{# Statements 718 to 720: the five items that sold best, by amount or by quantity. Sales are negative in both. #}
{% import 'Macros/Dashboard/calendar.sql' as calendar %}
{% import 'Macros/Dashboard/climb.sql' as climb %}
{% import 'Macros/Dashboard/postings.sql' as postings %}
{% from 'Macros/Dashboard/procedure.sql' import procedure, calendar_parameters %}
{% call procedure('Insights_BestSellingItemsSP',
                  ['@Filter VARCHAR(30)', '@QuantityFlag VARCHAR(15)'] + calendar_parameters) %}
    CREATE TABLE #MyTransactionsBSI (
        transaction_view_type INTEGER NULL,
        item_id               INTEGER NULL,
        amount_amt            DECIMAL NULL,
        quantity_qnty         DECIMAL NULL
    )
    CREATE TABLE #BestSellingItemsResult (
        root_id    INTEGER NULL,
        amount_amt DECIMAL(20,2) NULL
    )
    CREATE TABLE #BestSellingItemsFinalResult (
        root_id INTEGER NULL,
        name VARCHAR(250) NULL,
        amount_amt DECIMAL(20,2) NULL,
        description VARCHAR(4096) NULL,
        parentName VARCHAR(1000) NULL,
        hasSubItems INT NULL,
        {{ climb.columns }}
    )

{{ calendar.filtered_period('This Month-to-date', unknown=['This Fiscal Year-to-Last Month']) }}

    -- Journal entries, adjustments, transfers and builds sell nothing. A group's closing row repeats its members' sum.
    INSERT INTO #MyTransactionsBSI (transaction_view_type, item_id, amount_amt, quantity_qnty)
    {% for table in ['abmc_bill_lineitem', 'abmc_check_lineitem', 'abmc_credit_cardcharge_lineitem',
                     'abmc_credit_memo_lineitem', 'abmc_invoice_lineitem', 'abmc_sales_receipt_lineitem',
                     'abmc_statement_charge_lineitem', 'es_paycheck_lineitem'] %}
    SELECT l.transaction_view_type, l.item_id, l.amount_amt, l.quantity_qnty
      FROM ZVAdminGroup.{{ table }} AS l
      JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = l.item_id
     WHERE {{ postings.item_sold(table) }}
       AND l.is_purchase_bool = 0
       AND l.is_groupend_row_bool = 0
    {{ '' if loop.last else 'UNION ALL' }}
    {% endfor %}
    IF @QuantityFlag = 'Amount'
        INSERT INTO #BestSellingItemsResult (root_id, amount_amt)
        SELECT item_id, SUM(amount_amt)
          FROM #MyTransactionsBSI
         GROUP BY item_id
    ELSE
        -- A line without a quantity is one unit sold, or on a credit memo (6) one returned. Discounts (8) have no units.
        INSERT INTO #BestSellingItemsResult (root_id, amount_amt)
        SELECT t.item_id, SUM(ISNULL(t.quantity_qnty, CASE t.transaction_view_type WHEN 6 THEN 1 ELSE -1 END))
          FROM #MyTransactionsBSI AS t
          JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = t.item_id
         WHERE i.item_type <> 8
         GROUP BY t.item_id

    INSERT INTO #BestSellingItemsFinalResult (root_id, name, amount_amt, description, next_id, visited)
    SELECT TOP 5 r.root_id, i.name, r.amount_amt, i.description, i.parent_id, {{ climb.first_visit('r.root_id') }}
      FROM #BestSellingItemsResult AS r
      JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = r.root_id
     WHERE r.amount_amt IS NOT NULL
     ORDER BY r.amount_amt, i.name DESC

    {% set prepend_parent %}
parentName = ISNULL((SELECT STRING(p.name, CASE WHEN parentName IS NOT NULL THEN ':' END, parentName)
                                      FROM ZVAdminGroup.abmc_item_user AS p
                                     WHERE p.item_id = next_id AND {{ climb.live('p') }}), parentName)
    {%- endset %}
{{ climb.to_top('#BestSellingItemsFinalResult', 'item', prepend_parent) }}
    UPDATE #BestSellingItemsFinalResult
       SET hasSubItems = (SELECT COUNT(*)
                            FROM ZVAdminGroup.abmc_item_user AS c
                           WHERE c.parent_id = #BestSellingItemsFinalResult.root_id AND {{ climb.live('c') }})

    SELECT root_id, name, amount_amt, description, parentName, hasSubItems, @StartDate AS startDate, @EndDate AS endDate
      FROM #BestSellingItemsFinalResult
     ORDER BY amount_amt DESC, name
{% endcall %}
