{# Income or expense by month, quarter, week or year, beside the same durations a year earlier. #}
{% import 'Macros/Dashboard/calendar.sql' as calendar %}
{% import 'Macros/Dashboard/climb.sql' as climb %}
{% import 'Macros/Dashboard/postings.sql' as postings %}
{% from 'Macros/Dashboard/procedure.sql' import procedure, calendar_parameters %}

{# Numbers the current durations 1 to @Count, and those of the previous year on from there. #}
{% macro fill_durations(table) %}
    DECLARE @Count INT, @Pass INT, @Index INT, @Date DATE, @From DATE, @To DATE
    SELECT @Count = CASE @DurationFilter
                        WHEN 'Monthly' THEN 12
                        WHEN 'Quarterly' THEN 4
                        WHEN 'Weekly' THEN 14
                        WHEN 'Yearly' THEN 6
                        ELSE 0
                    END,
           @Pass = 0
    WHILE @Pass = 0 OR (@Pass = 1 AND @DurationFilter <> 'Yearly')
    BEGIN
        SELECT @Date = DATEADD(year, -@Pass, @Today), @Index = 0
    {{ calendar.locate('@Date') | indent(4) }}
        WHILE @Index < @Count
        BEGIN
            {% for filter, unit, count in [('Monthly', 'month', '@Index'), ('Quarterly', 'quarter', '@Index'),
                                           ('Yearly', 'year', '-@Index')] %}
            {{ 'IF' if loop.first else 'ELSE IF' }} @DurationFilter = '{{ filter }}'
            BEGIN
                SELECT @From = {{ calendar.moved('@FiscalYearStart', count, unit) }}
                SELECT @To = {{ calendar.last_day('@From', unit) }}
            END
            {% endfor %}
            ELSE
            BEGIN
                -- The weeks are cut to the quarter, which may leave nothing of the fourteenth.
                {% set quarter_end = calendar.periods['This Fiscal Quarter'][1] %}
                SELECT @To = DATEADD(week, @Index, {{ calendar.last_day_of_week('@FiscalQuarterStart') }})
                SELECT @From = CASE @Index WHEN 0 THEN @FiscalQuarterStart ELSE DATEADD(day, -6, @To) END
                IF @To > {{ quarter_end }}
                    SELECT @To = {{ quarter_end }}
                IF @From > @To
                    SELECT @From = NULL, @To = NULL
            END
            SELECT @Index = @Index + 1
            INSERT INTO {{ table }} (uniqueId, startDate, endDate) VALUES (@Pass * @Count + @Index, @From, @To)
        END
        SELECT @Pass = @Pass + 1
    END
{%- endmacro %}

{# With `any_inventory_account`, a category takes inventory lines on its accounts whatever their type. #}
{% macro comparison_procedure(name, suffix, types, category, accounts, any_inventory_account=false) %}
{% set durations, staging = '#TimeDuration' ~ suffix, '#MyTransactions' ~ suffix %}
{% call procedure(name, ['@CategoryFilter VARCHAR(50)', '@DurationFilter VARCHAR(22)'] + calendar_parameters) %}
    CREATE TABLE {{ durations }} (
        uniqueId  NUMERIC(2,0) NOT NULL UNIQUE,
        startDate DATE NULL,
        endDate   DATE NULL,
        incomeSum DECIMAL NULL
    )
    CREATE TABLE {{ accounts }} (
        account_id INT NOT NULL,
        top_id INT NOT NULL,
        {{ climb.columns }}
    )
    CREATE TABLE {{ category }} (account_id INT NOT NULL)
    CREATE TABLE {{ staging }} (
        amount_amt       DECIMAL NULL,
        transaction_date DATE NULL
    )

{{ calendar.declare() }}

    IF @CategoryFilter = 'All'
        SELECT @CategoryFilter = ':'
    IF @CategoryFilter <> ':'
    BEGIN
        INSERT INTO {{ accounts }} (account_id, top_id, next_id, visited)
        SELECT a.account_id, a.account_id, a.parent_id, {{ climb.first_visit('a.account_id') }}
          FROM ZVAdminGroup.abmc_account_user AS a
         WHERE {{ climb.live('a') }}
    {{ climb.to_top(accounts, 'account', 'top_id = next_id') | indent(4) }}
        INSERT INTO {{ category }} (account_id)
        SELECT c.account_id
          FROM {{ accounts }} AS c
          JOIN ZVAdminGroup.abmc_account_user AS a ON a.account_id = c.top_id
         WHERE a.name = @CategoryFilter AND a.parent_id = 0 AND {{ climb.live('a') }}
    END

{{ fill_durations(durations) }}

    SELECT @StartDate = MIN(startDate), @EndDate = MAX(endDate) FROM {{ durations }}
    INSERT INTO {{ staging }} (amount_amt, transaction_date)
    SELECT SUM(p.amount_amt), p.transaction_date
{{ postings.from_postings() }}
     WHERE (@CategoryFilter = ':'
            AND a.type IN ({{ types }})
            AND (a.name IS NOT NULL OR p.is_inventory_line = 1))
        OR (a.account_id IN (SELECT c.account_id FROM {{ category }} AS c)
            AND (a.type IN ({{ types }}){{ ' OR p.is_inventory_line = 1' if any_inventory_account }}))
     GROUP BY p.transaction_date

    UPDATE {{ durations }}
       SET incomeSum = (SELECT SUM(t.amount_amt)
                          FROM {{ staging }} AS t
                         WHERE t.transaction_date BETWEEN startDate AND endDate)

    SELECT cur.startDate  AS ThisDurationStartDate,
           cur.endDate    AS ThisDurationEndDate,
           cur.incomeSum  AS ThisDurationIncomeSum,
           prev.startDate AS LastDurationStartDate,
           prev.endDate   AS LastDurationEndDate,
           prev.incomeSum AS LastDurationIncomeSum
      FROM {{ durations }} AS cur
      LEFT OUTER JOIN {{ durations }} AS prev ON prev.uniqueId = cur.uniqueId + @Count
     WHERE cur.uniqueId <= @Count
     ORDER BY cur.uniqueId
{% endcall %}
{% endmacro %}
