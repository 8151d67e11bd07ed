{# The period calendar of the dashboards, in Transact-SQL. It needs the parameters @CompanyFileToDate and
   @FiscalYearStartMonth. A unit is day, month, quarter or year; quarters and years are fiscal. #}

{% macro moved(date, count, unit) -%}
DATEADD({{ unit }}, {{ count }}, {{ date }})
{%- endmacro %}

{# Always reckoned from the start: an end that is itself moved by months or years can lose days. #}
{% macro last_day(start, unit) -%}
{{ moved(moved(start, 1, unit), -1, 'day') }}
{%- endmacro %}

{% macro last_day_of_week(date) -%}
DATEADD(day, 7 - DATEPART(dw, {{ date }}), {{ date }})
{%- endmacro %}

{% set start_of = {'month': '@MonthStart', 'quarter': '@FiscalQuarterStart', 'year': '@FiscalYearStart'} %}

{% macro declare() %}
    DECLARE @Today DATE, @MonthStart DATE, @FiscalQuarterStart DATE, @FiscalYearStart DATE
    DECLARE @StartDate DATE, @EndDate DATE
    SELECT @Today = @CompanyFileToDate
{%- endmacro %}

{# Finds the month, the quarter and the year in which `date` lies. #}
{% macro locate(date) %}
    SELECT @MonthStart = DATEADD(day, 1 - DAY({{ date }}), {{ date }})
    SELECT @FiscalYearStart = DATEADD(month, @FiscalYearStartMonth - MONTH({{ date }}), @MonthStart)
    IF MONTH({{ date }}) < @FiscalYearStartMonth
        SELECT @FiscalYearStart = DATEADD(year, -1, @FiscalYearStart)
    SELECT @FiscalQuarterStart = DATEADD(quarter, DATEDIFF(month, @FiscalYearStart, @MonthStart) / 3, @FiscalYearStart)
{%- endmacro %}

{# Every period by its name: the expressions for its first and its last day. #}
{% set periods = {'Today': ('@Today', '@Today'), 'Yesterday': (moved('@Today', -1, 'day'),) * 2} %}
{% for unit, name in {'month': 'Month', 'quarter': 'Fiscal Quarter', 'year': 'Fiscal Year'}.items() %}
    {% set start = start_of[unit] %}
    {% set previous = moved(start, -1, unit) %}
    {% do periods.update({
        'This ' ~ name: (start, last_day(start, unit)),
        'This ' ~ name ~ '-to-date': (start, '@Today'),
        'Last ' ~ name: (previous, moved(start, -1, 'day')),
        'Last ' ~ name ~ '-to-date': (previous, moved('@Today', -1, unit)),
    }) %}
{% endfor %}
{# In the year's first month there is no last month yet, and the period shrinks to its first day. #}
{% macro until_month(start, month) -%}
CASE WHEN {{ month }} > {{ start }} THEN {{ moved(month, -1, 'day') }} ELSE {{ start }} END
{%- endmacro %}
{% do periods.update({
    'This Fiscal Year-to-Last Month': ('@FiscalYearStart', until_month('@FiscalYearStart', '@MonthStart')),
}) %}

{# Those that a panel can be set to. The rest serve only for comparison. #}
{% set filters = periods | list %}

{% set month_last_year = moved('@MonthStart', -1, 'year') %}
{% set quarter_last_year = moved('@FiscalQuarterStart', -1, 'year') %}
{% set last_year = moved('@FiscalYearStart', -1, 'year') %}
{% do periods.update({
    'This Month Last Year': (month_last_year, last_day(month_last_year, 'month')),
    'This Fiscal Quarter Last Year': (quarter_last_year, last_day(quarter_last_year, 'quarter')),
    'Last Fiscal Year-to-Last Month': (last_year, until_month(last_year, month_last_year)),
}) %}

{# Sets @StartDate and @EndDate. `choices` pairs values of @Filter with periods; a default of none gives NULLs. #}
{% macro choose(choices, default) %}
    {% for filter, period in choices %}
    {{ 'IF' if loop.first else 'ELSE IF' }} @Filter = '{{ filter }}'
        SELECT @StartDate = {{ periods[period][0] }},
               @EndDate = {{ periods[period][1] }}
    {% endfor %}
    ELSE
        SELECT @StartDate = {{ periods[default][0] if default else 'NULL' }},
               @EndDate = {{ periods[default][1] if default else 'NULL' }}
{%- endmacro %}

{# The opening of a procedure that shows the one period named by @Filter. #}
{% macro filtered_period(default, unknown=[]) %}
{% set choices = [] %}
{% for filter in filters if filter not in unknown %}
    {% do choices.append((filter, filter)) %}
{% endfor %}
{{ declare() }}
{{ locate('@Today') }}
{{ choose(choices, default) }}
{%- endmacro %}
