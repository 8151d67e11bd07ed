{# The climb from accounts or items to the top of their tree, in Transact-SQL. #}

{% macro live(alias) -%}
{{ alias }}.name IS NOT NULL AND {{ alias }}.is_deleted_bool = 0
{%- endmacro %}

{# What a table needs to be climbed: next_id starts as the entry's parent, visited as first_visit() of the entry. #}
{% set columns = 'next_id INT NULL,\n        visited LONG VARCHAR NULL' %}

{% macro first_visit(id) -%}
STRING(':', {{ id }}, ':')
{%- endmacro %}

{# Takes all rows of `table` up a level at a time, making `assignment` for each next_id reached. A row stops at the
   top, at a parent that is not live, and before an entry that it has visited. `kind` is account or item. #}
{% macro to_top(table, kind, assignment) %}
    {% set climbing = "next_id <> 0 AND LOCATE(visited, STRING(':', next_id, ':')) = 0" %}
    WHILE EXISTS (SELECT 1 FROM {{ table }} WHERE {{ climbing }})
        UPDATE {{ table }}
           SET {{ assignment }},
               visited = STRING(visited, next_id, ':'),
               next_id = (SELECT p.parent_id
                            FROM ZVAdminGroup.abmc_{{ kind }}_user AS p
                           WHERE p.{{ kind }}_id = next_id AND {{ live('p') }})
         WHERE {{ climbing }}
{%- endmacro %}
