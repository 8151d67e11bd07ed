{# Statements 691 to 699: the profit-and-loss graph, the expense donut and the income-and-expense graph. #}
{% import 'Macros/Dashboard/calendar.sql' as calendar %}
{% import 'Macros/Dashboard/climb.sql' as climb %}
{% import 'Macros/Dashboard/postings.sql' as postings %}
{% from 'Macros/Dashboard/graph.sql' import graph_procedure %}
{% from 'Macros/Dashboard/procedure.sql' import procedure, calendar_parameters %}
{{ graph_procedure('PnLInsightsSP', 'PnL') }}

{# A row for the net amount, then at most four slices: top-level accounts, and one for the rest if there are more. #}
{% call procedure('ExpenseDonutInsightsSP', ['@Filter VARCHAR(30)'] + calendar_parameters) %}
{{ postings.create_staging('#MyTransactionsExp') }}
    CREATE TABLE #EXPENSE_SUMMARY_DATA (
        top_id INT NULL,
        amount_amt DECIMAL NULL,
        {{ climb.columns }}
    )
    CREATE TABLE #EXPENSE_SUMMARY_PARENT_DATA (
        parent_id  INT NULL,
        amount_amt DECIMAL NULL
    )
    CREATE TABLE #TOP_EXPENSE_ACCOUNTS (
        account_id INT NULL,
        Amount     DECIMAL NULL
    )
    CREATE TABLE #EXPENSE_OUTPUT_DATA (
        section      INT NOT NULL,
        account_id   LONG VARCHAR NULL,
        account_num  VARCHAR(10) NULL,
        account_name VARCHAR(255) NULL,
        Amount       DECIMAL NULL
    )
    DECLARE @MAX_NO_TOP_EXPENSE_ACCOUNTS INT, @Shown INT
    SELECT @MAX_NO_TOP_EXPENSE_ACCOUNTS = 4

{{ calendar.filtered_period('This Month') }}

{{ postings.stage('#MyTransactionsExp', postings.expense_types) }}

    INSERT INTO #EXPENSE_SUMMARY_DATA (top_id, amount_amt, next_id, visited)
    SELECT account_id, SUM(amount_amt), parent_id, {{ climb.first_visit('account_id') }}
      FROM #MyTransactionsExp
     GROUP BY account_id, parent_id
{{ climb.to_top('#EXPENSE_SUMMARY_DATA', 'account', 'top_id = next_id') }}

    INSERT INTO #EXPENSE_SUMMARY_PARENT_DATA (parent_id, amount_amt)
    SELECT top_id, SUM(amount_amt)
      FROM #EXPENSE_SUMMARY_DATA
     GROUP BY top_id
    HAVING SUM(amount_amt) <> 0

    SELECT @Shown = @MAX_NO_TOP_EXPENSE_ACCOUNTS
    IF (SELECT COUNT(*) FROM #EXPENSE_SUMMARY_PARENT_DATA) > @MAX_NO_TOP_EXPENSE_ACCOUNTS
        SELECT @Shown = @MAX_NO_TOP_EXPENSE_ACCOUNTS - 1
    INSERT INTO #TOP_EXPENSE_ACCOUNTS (account_id, Amount)
    SELECT TOP @Shown parent_id, amount_amt
      FROM #EXPENSE_SUMMARY_PARENT_DATA
     ORDER BY amount_amt DESC, parent_id

    INSERT INTO #EXPENSE_OUTPUT_DATA (section, account_id, account_num, account_name, Amount)
    SELECT 1, NULL, NULL, 'NetExpense', SUM(amount_amt)
      FROM #EXPENSE_SUMMARY_PARENT_DATA
    INSERT INTO #EXPENSE_OUTPUT_DATA (section, account_id, account_num, account_name, Amount)
    SELECT 2, t.account_id, a.account_num, a.name, t.Amount
      FROM #TOP_EXPENSE_ACCOUNTS AS t
      JOIN ZVAdminGroup.abmc_account_user AS a ON a.account_id = t.account_id
    INSERT INTO #EXPENSE_OUTPUT_DATA (section, account_id, account_num, account_name, Amount)
    SELECT 3, LIST(parent_id, ':' ORDER BY parent_id), NULL, 'Other Accounts', SUM(amount_amt)
      FROM #EXPENSE_SUMMARY_PARENT_DATA
     WHERE parent_id NOT IN (SELECT t.account_id FROM #TOP_EXPENSE_ACCOUNTS AS t)
    HAVING SUM(amount_amt) <> 0

    SELECT account_id, account_num, account_name, Amount, @StartDate AS startDate, @EndDate AS endDate
      FROM #EXPENSE_OUTPUT_DATA
     ORDER BY section, Amount DESC, account_name
{% endcall %}

{{ graph_procedure('IncomeExpenseInsightsSP', 'IE') }}
