{# Income and expense of a period: a row of totals, then a row for each bar of the graph. #}
{% import 'Macros/Dashboard/calendar.sql' as calendar %}
{% import 'Macros/Dashboard/postings.sql' as postings %}
{% from 'Macros/Dashboard/procedure.sql' import procedure, calendar_parameters %}

{% macro filters_with(word) -%}
{% for filter in calendar.filters if word in filter %}'{{ filter }}'{{ '' if loop.last else ', ' }}{% endfor %}
{%- endmacro %}

{# Splits @StartDate to @EndDate into one day, months or weeks, as suits @Filter. #}
{% macro fill_buckets(table) %}
    {% set insert = 'INSERT INTO ' ~ table ~ ' (uniqueId, startDate, endDate) VALUES (@Bucket, @From, @To)' %}
    DECLARE @Bucket INT, @From DATE, @To DATE, @MonthDays INT
    SELECT @Bucket = 1, @From = @StartDate, @To = @EndDate
    IF @Filter IN ('Today', 'Yesterday')
        {{ insert }}
    ELSE IF @Filter IN ({{ filters_with('Fiscal') }})
        WHILE @From <= @EndDate
        BEGIN
            SELECT @To = {{ calendar.last_day('@From', 'month') }}
            {{ insert }}
            SELECT @Bucket = @Bucket + 1, @From = DATEADD(day, 1, @To)
        END
    ELSE
    BEGIN
        SELECT @MonthDays = DAY({{ calendar.last_day('DATEADD(day, 1 - DAY(@EndDate), @EndDate)', 'month') }})
        -- Four weeks, and up to two more while they start in the period's last month.
        WHILE @From <= @EndDate AND (@Bucket <= 4 OR (@Bucket <= 6 AND MONTH(@From) = MONTH(@EndDate)))
        BEGIN
            SELECT @To = {{ calendar.last_day_of_week('@From') }}
            IF @Bucket = 6 OR (@Bucket = 5 AND MONTH(@To) <> MONTH(@EndDate))
                SELECT @To = DATEADD(day, @MonthDays - 1, @StartDate)
            {{ insert }}
            SELECT @Bucket = @Bucket + 1, @From = DATEADD(day, 1, {{ calendar.last_day_of_week('@From') }})
        END
    END
    UPDATE {{ table }} SET endDate = @EndDate WHERE endDate > @EndDate
{%- endmacro %}

{% macro graph_procedure(name, suffix) %}
{% set buckets, staging, result = '#TimeDuration' ~ suffix, '#MyTransactions' ~ suffix, '#' ~ suffix ~ 'Result' %}
{% call procedure(name, ['@Filter VARCHAR(30)'] + calendar_parameters) %}
    CREATE TABLE {{ buckets }} (
        uniqueId   NUMERIC(2,0) NOT NULL UNIQUE,
        startDate  DATE NULL,
        endDate    DATE NULL,
        incomeSum  DECIMAL NULL,
        expenseSum DECIMAL NULL
    )
{{ postings.create_staging(staging) }}
    CREATE TABLE {{ result }} (
        uniqueId NUMERIC(2,0) NOT NULL,
        Income   DECIMAL NULL,
        Expense  DECIMAL NULL,
        DateVal  DATE NULL
    )

{{ calendar.filtered_period('This Fiscal Year-to-date') }}

{{ fill_buckets(buckets) }}

{{ postings.stage(staging, postings.income_types ~ ', ' ~ postings.expense_types) }}

    UPDATE {{ buckets }}
        {% for column, types in [('incomeSum', postings.income_types), ('expenseSum', postings.expense_types)] %}
       {{ 'SET' if loop.first else '   ' }} {{ column }} = (
               SELECT SUM(t.amount_amt)
                 FROM {{ staging }} AS t
                WHERE t.accnt_type IN ({{ types }})
                  AND t.transaction_date BETWEEN startDate AND endDate){{ '' if loop.last else ',' }}
        {% endfor %}

    INSERT INTO {{ result }} (uniqueId, Income, Expense, DateVal)
    SELECT 0, SUM(incomeSum), SUM(expenseSum), NULL FROM {{ buckets }}
    INSERT INTO {{ result }} (uniqueId, Income, Expense, DateVal)
    SELECT uniqueId, incomeSum, expenseSum, endDate FROM {{ buckets }}

    SELECT Income, Expense, DateVal FROM {{ result }} ORDER BY uniqueId
{% endcall %}
{% endmacro %}
