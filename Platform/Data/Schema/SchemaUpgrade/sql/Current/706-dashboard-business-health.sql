{# Statements 706 to 714: the sums from which the product works out quick ratio, net profit margin and growth. #}
{% import 'Macros/Dashboard/calendar.sql' as calendar %}
{% import 'Macros/Dashboard/postings.sql' as postings %}
{% from 'Macros/Dashboard/procedure.sql' import procedure, calendar_parameters %}
{% call procedure('InsightsBusinessHealth_QuickRatioSP', ['@AsOnDate VARCHAR(12)']) %}
    CREATE TABLE #MyTransactionsQR (
        accnt_type       INT NULL,
        account_id       INT NULL,
        item_type        INT NULL,
        amount_amt       DECIMAL NULL,
        transaction_date DATE NULL
    )
    CREATE TABLE #BalanceSheetDataQR (
        currentAssets      DECIMAL NULL,
        inventory          DECIMAL NULL,
        currentLiabilities DECIMAL NULL,
        AsOnDate           DATE NULL
    )
    DECLARE @Today DATE
    SELECT @Today = @AsOnDate

    -- The books are read once, for all four dates.
    INSERT INTO #MyTransactionsQR (accnt_type, account_id, item_type, amount_amt, transaction_date)
    SELECT a.type, p.account_id, p.item_type, SUM(p.amount_amt), p.transaction_date
{{ postings.from_postings('<= @Today', item_types=true) }}
     WHERE a.type IN (0, 1, 2, 5, 6, 7) AND p.account_id <> 0
     GROUP BY a.type, p.account_id, p.item_type, p.transaction_date

    INSERT INTO #BalanceSheetDataQR (AsOnDate) VALUES (@Today)
    {% for unit in ['month', 'quarter', 'year'] %}
    INSERT INTO #BalanceSheetDataQR (AsOnDate) VALUES ({{ calendar.moved('@Today', -1, unit) }})
    {% endfor %}

    -- Inventory is what stocked items posted, and whatever was posted without an item to their accounts.
    UPDATE #BalanceSheetDataQR
       SET currentAssets = (SELECT SUM(t.amount_amt)
                              FROM #MyTransactionsQR AS t
                             WHERE t.transaction_date <= AsOnDate AND t.accnt_type IN (0, 1, 2)),
           currentLiabilities = (SELECT SUM(t.amount_amt)
                                   FROM #MyTransactionsQR AS t
                                  WHERE t.transaction_date <= AsOnDate AND t.accnt_type IN (5, 6, 7)),
           inventory = (SELECT SUM(t.amount_amt)
                          FROM #MyTransactionsQR AS t
                          JOIN (SELECT account_id, MIN(transaction_date) AS first_date
                                  FROM #MyTransactionsQR
                                 WHERE accnt_type = 2 AND item_type IN (1, 2, 3)
                                 GROUP BY account_id) AS stocked ON stocked.account_id = t.account_id
                         WHERE t.transaction_date <= AsOnDate
                           AND stocked.first_date <= AsOnDate
                           AND (t.item_type IN (1, 2, 3) OR t.item_type IS NULL))

    SELECT currentAssets, inventory, currentLiabilities, AsOnDate FROM #BalanceSheetDataQR ORDER BY AsOnDate DESC
{% endcall %}

{# @Filter names the period to compare with; this is the current period that goes with each. #}
{% set current_periods = {
    'Last Month':                     'This Month',
    'This Month Last Year':           'This Month',
    'Last Month-to-date':             'This Month-to-date',
    'Last Fiscal Quarter':            'This Fiscal Quarter',
    'This Fiscal Quarter Last Year':  'This Fiscal Quarter',
    'Last Fiscal Quarter-to-date':    'This Fiscal Quarter-to-date',
    'Last Fiscal Year':               'This Fiscal Year',
    'Last Fiscal Year-to-date':       'This Fiscal Year-to-date',
    'Last Fiscal Year-to-Last Month': 'This Fiscal Year-to-Last Month',
} %}
{% set earlier_periods = [] %}
{% for filter in current_periods %}
    {% do earlier_periods.append((filter, filter)) %}
{% endfor %}

{# Two rows, the current period first. `sums` gives each column its account types; `types` covers them all. #}
{% macro two_period_procedure(name, suffix, types, sums) %}
{% set staging, result = '#MyTransactions' ~ suffix, '#' ~ suffix ~ 'Result' %}
{% call procedure(name, ['@Filter VARCHAR(50)'] + calendar_parameters) %}
{{ postings.create_staging(staging) }}
    CREATE TABLE {{ result }} (
        pass INT NOT NULL,
        {% for column in sums %}
        {{ column }} DECIMAL NULL,
        {% endfor %}
        startDate DATE NULL,
        endDate DATE NULL
    )
    DECLARE @Pass INT
{{ calendar.declare() }}
{{ calendar.locate('@Today') }}

    SELECT @Pass = 1
    WHILE @Pass <= 2
    BEGIN
        IF @Pass = 1
        BEGIN
        {{ calendar.choose(current_periods.items(), none) | indent(8) }}
        END
        ELSE
        BEGIN
        {{ calendar.choose(earlier_periods, 'Last Month') | indent(8) }}
        END

    {{ postings.stage(staging, types) | indent(4) }}

        INSERT INTO {{ result }} (pass, {{ sums | join(', ') }}, startDate, endDate)
        SELECT @Pass,
               {% for summed_types in sums.values() %}
               (SELECT SUM(amount_amt) FROM {{ staging }} WHERE accnt_type IN ({{ summed_types }})),
               {% endfor %}
               @StartDate,
               @EndDate
        DELETE FROM {{ staging }}
        SELECT @Pass = @Pass + 1
    END

    SELECT {{ sums | join(', ') }}, startDate, endDate FROM {{ result }} ORDER BY pass
{% endcall %}
{% endmacro %}

{# Other income (13) is part of the net income, but not of the total income. #}
{% set net_types = postings.income_types ~ ', ' ~ postings.expense_types %}
{{ two_period_procedure('InsightsBusinessHealth_NPMSP', 'NPM', net_types,
                        {'NetIncome': net_types, 'TotalIncome': '10'}) }}
{{ two_period_procedure('InsightsBusinessHealth_BusinessGrowthSP', 'BG', '10', {'TotalIncome': '10'}) }}
