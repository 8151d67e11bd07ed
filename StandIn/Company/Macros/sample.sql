{# Writes sample rows from name=value pairs, and fills in what follows by rule. #}

{% macro literal(value) -%}
    {% if value is none %}NULL{% elif value is string %}'{{ value | replace("'", "''") }}'{% else %}{{ value }}{% endif %}
{%- endmacro %}

{# The product's identifiers are 16 bytes long; readable ones serve as well as random ones. #}
{% macro abm_id(kind, number) -%}
    {{ kind }}-{{ '%0*d' | format(15 - kind | length, number) }}
{%- endmacro %}

{% macro insert(table, row) -%}
    INSERT INTO ZVAdminGroup.{{ table }} ({{ row | join(', ') }})
    VALUES ({% for value in row.values() %}{{ literal(value) }}{{ '' if loop.last else ', ' }}{% endfor %});
{%- endmacro %}

{# One transaction. The first line is the source line; lines are numbered 10 * id, 10 * id + 1 and so on.
   `both` holds the values that the header and every line share, `each` those of every line. #}
{% macro transaction(kind, id, date, view_type, doc_num, lines, header={}, both={}, each={}) -%}
{% set shared = dict(both, transaction_id=id, transaction_date=date, doc_num=doc_num) %}
BEGIN
    {{ insert(kind ~ '_header',
              dict(shared, target_id=10 * id, trans_num=id, abm_id=abm_id('TXN', id),
                   db_created_tms=date, db_modified_tms=date, **header)) }}
    {% for line in lines %}
    {% set target = 10 * id + loop.index0 %}
    {% set rule = dict(shared, target_id=target, next_target_id=none if loop.last else target + 1,
                       transaction_view_type=view_type, is_source_bool=1 if loop.first else 0,
                       sibling_account_id=lines[1 if loop.first else 0].get('account_id'),
                       abm_id=abm_id('LINE', target), **each) %}
    {{ insert(kind ~ '_lineitem', dict(rule, **line)) }}
    {% endfor %}
    UPDATE ZVAdminGroup.{{ kind }}_header
    SET timestamp_tms = {{ seconds(date) }}, modtimestamp_tms = {{ seconds(date) }}
    WHERE transaction_id = {{ id }};
    UPDATE ZVAdminGroup.{{ kind }}_lineitem SET modtimestamp_tms = {{ seconds(date) }} WHERE transaction_id = {{ id }};
END
go
{%- endmacro %}

{% macro seconds(date) -%}
    DATEDIFF(second, CAST('1970-01-01' AS DATE), CAST('{{ date }}' AS DATE))
{%- endmacro %}

{# All list entries date from the day the company was set up. #}
{% macro stamp_lists(tables) -%}
{% for table in tables %}
UPDATE ZVAdminGroup.{{ table }}
SET timestamp_tms = {{ seconds('2004-12-01') }},
    modtimestamp_tms = {{ seconds('2004-12-01') }},
    db_created_tms = '2004-12-01',
    db_modified_tms = '2004-12-01'
go
{% endfor %}
{%- endmacro %}
