{# The column rules of the advanced-reporting views, and how their select lists are written.

   A select list has one column to a line and no commas. A column is `expression AS Name`, which may run over several
   lines, or a bare name, which stands for the column of that name in the family's table of standard columns. #}

{# Adds the columns of `text` to the dictionary `columns`, as name: expression. #}
{% macro read_columns(columns, text, standard={}) %}
{% set begun = [] %}
{% for line in text.splitlines() | map('trim') | select %}
    {% do begun.append(line) %}
    {% set value, _, name = (begun | join('\n           ')).rpartition(' AS ') %}
    {% if name.isidentifier() and value.count('(') == value.count(')') %}
        {% do fail('two columns are named ' ~ name) if name in columns %}
        {% do columns.update({name: value or standard[name]}) %}
        {% do begun.clear() %}
    {% endif %}
{% endfor %}
{% do fail('a column has no name: ' ~ begun[0]) if begun %}
{% endmacro %}

{# Fills a table of standard columns from the select list in the call block. #}
{% macro define(columns) %}
{% do read_columns(columns, caller()) %}
{% endmacro %}

{% macro select_columns(columns) %}
{% for name, value in columns.items() %}
{% set is_keyword = name | lower in ['column', 'date', 'desc', 'order', 'value'] %}
{{ 'SELECT' if loop.first else '      ' }} {{ value }} AS {{ '"%s"' % name if is_keyword else name }}
{{- ',' if not loop.last }}
{% endfor %}
{% endmacro %}

{% macro select_text(text, standard) %}
{% set columns = {} %}
{% do read_columns(columns, text, standard) %}
{{ select_columns(columns) -}}
{% endmacro %}

{# SELECT with the select list in the call block. #}
{% macro select(standard={}) %}
{{ select_text(caller(), standard) -}}
{% endmacro %}

{# One statement. #}
{% macro grant_select(object) %}
GRANT SELECT ON {{ object }} TO ZVAdvancedReportGroup FROM ZVAdminGroup;
go
{% endmacro %}

{# Files write "none" as NULL or as 0. #}
{% macro id(column) %}NULLIF({{ column }}, 0){% endmacro %}

{% macro time(seconds) %}DATEADD(second, {{ seconds }}, '1970/01/01'){% endmacro %}

{% macro numeric(value) %}CAST({{ value }} AS NUMERIC(20,5)){% endmacro %}

{# The first of the listed columns that has a value, or 0. #}
{% macro amount(columns) %}{{ numeric('COALESCE(%s, 0)' % columns) }}{% endmacro %}

{# A rate or ratio of 0 in one row must not make the whole view fail. #}
{% macro divide(value, divisor) %}{{ value }} / NULLIF({{ divisor }}, 0){% endmacro %}

{# A quantity in the unit of measure that is joined as u. #}
{% macro in_unit(quantity) %}{{ divide(quantity, 'COALESCE(u.ratio, 1)') }}{% endmacro %}

{% macro opposite(flag) %}CASE WHEN {{ flag }} = 0 THEN 1 ELSE 0 END{% endmacro %}

{# The text for a code. Other codes, and NULL, give `other`. #}
{% macro decode(column, texts, other=none) %}
CASE {{ column }}
{% for code, text in texts.items() %}
WHEN {{ code }} THEN '{{ text }}'
{% endfor %}
{{ "ELSE '%s' " % other if other is not none }}END
{%- endmacro %}

{% macro full_name(list, column) %}ZVAdminGroup.GetFullPathName({{ column }}, '{{ list }}'){% endmacro %}

{# Two columns for an entry of a hierarchical list. #}
{% macro reference(prefix, list, column) %}
{{ id(column) }} AS {{ prefix }}ListID
{{ full_name(list, id(column)) }} AS {{ prefix }}FullName
{% endmacro %}

{# Fourteen columns. `source` is what precedes the names of the address row's columns, such as "c.". #}
{% macro address(prefix, source) %}
{% for n in range(1, 6) %}
{{ source }}street_line{{ n }} AS {{ prefix }}Addr{{ n }}
{% endfor %}
{{ source }}city AS {{ prefix }}City
{{ source }}state AS {{ prefix }}State
{{ source }}postal_code AS {{ prefix }}PostalCode
{{ source }}country AS {{ prefix }}Country
{% for n in range(1, 6) %}
{{ source }}address_line{{ n }} AS {{ prefix }}BlockAddr{{ n }}
{% endfor %}
{% endmacro %}

{% set ACCOUNT_TYPES = {
    0: 'Bank', 1: 'Accounts Receivable', 2: 'Other Current Asset', 3: 'Fixed Asset', 4: 'Other Asset',
    5: 'Accounts Payable', 6: 'Credit Card', 7: 'Other Current Liability', 8: 'Long Term Liability', 9: 'Equity',
    10: 'Income', 11: 'Cost of Goods Sold', 12: 'Expense', 13: 'Other Income', 14: 'Other Expense',
    15: 'Non-Posting'} %}

{# Credits are stored negative, so the figures of liability, equity and income accounts are turned round. #}
{% macro account_sign(account) -%}
CASE WHEN {{ account }}.type IN (0, 1, 2, 3, 4, 11, 12, 14, 15) THEN 1 ELSE -1 END
{%- endmacro %}

{% macro account_balance(column, account) -%}
{{ numeric('COALESCE(%s, 0) * %s' % (column, account_sign(account))) }}
{%- endmacro %}
