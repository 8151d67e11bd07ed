{# One member of the search view: its five columns, its text and the joins that the text needs.

   A member lists its fields with a semicolon after each. In the text a field follows "^ ", and the first one a blank.
   Written ^field it follows "^" alone, and written +field it follows nothing. (empty) is a field with nothing in it,
   which also ends a text with a separator. The product's indexer finds fields by position, so every irregularity
   counts. #}

{% macro day(column) %}CONVERT(VARCHAR(8), {{ column }}, 112){% endmacro %}

{# The indexer would take a minus sign for part of the word. #}
{% macro signed(column) %}REPLACE(CAST({{ column }} AS VARCHAR(26)), '-', '- '){% endmacro %}

{# Two fields: the address, and its two halves as words. #}
{% macro email(column) %}{{ column }}; REPLACE({{ column }}, '@', ' '){% endmacro %}

{# Five fields. #}
{% macro address(stem) %}{{ stem }}1; {{ stem }}2; {{ stem }}3; {{ stem }}4; {{ stem }}5{% endmacro %}

{# The names of the codes 0, 1, 2... in `column`. #}
{% macro code_name(column, names) -%}
CASE {{ column }}{% for name in names %} WHEN '{{ loop.index0 }}' THEN '{{ name }}'{% endfor %} ELSE '' END
{%- endmacro %}

{% set document_fields %}
+'^@' || doc.entity_kind || ':' || doc.entity_type || '^@' || doc.attached_doc_id;
doc.filename; doc.zvuser_name; doc.attachment_size; doc.comments; doc.description; doc.title; doc.X_attached_to;
doc.is_local; ^{{ day('doc.doc_creation_date') }}; doc.display_filename; doc.oxw_user_ident;
REPLACE(doc.keywords, ',', '^'); (empty);
{% endset %}

{% macro search_text(fields) %}
{% for field in fields.split(';') | map('trim') | select %}
{% set separator = {'^': '^', '+': ''}.get(field[0], ' ' if loop.first else '^ ') %}
{% set value = field.lstrip('^+') | replace('(empty)', '') %}
           {{ '' if loop.first else '|| ' }}{{ ["'" ~ separator ~ "'" if separator, value] | select | join(' || ') }}
{% endfor %}
{% endmacro %}

{% macro select_list(type, id, date, amount, fields) %}
SELECT CAST({{ type }} AS SMALLINT) AS entity_type,
       {{ id }} AS entity_id,
       CAST({{ date }} AS TIMESTAMP) AS transaction_date,
       CAST({{ amount }} AS NUMERIC(20,5)) AS amount_amt,
       CAST(
{{ search_text(fields) }}           AS LONG VARCHAR) AS search_data
{% endmacro %}

{# The caller's block lists the fields. `roles` maps a name to (table, condition), or to (table, condition, 'INNER');
   only the roles that the fields or a later role's condition name are joined. With `doc`, a pair of an entity kind and
   type (or none for any), the member has instead one row for each document attached to one of its records. #}
{% macro member(type, id, date, tables, roles={}, where=[], amount='NULL', doc=none) %}
{% set fields = caller() ~ (document_fields if doc else '') %}
{% set needed = namespace(text=fields, joins=[]) %}
{% for name, role in roles.items() | reverse %}
{% set words = needed.text | replace('(', ' ') | replace('^', ' ') | replace('+', ' ') | replace('\n', ' ') %}
{% if ' ' ~ name ~ '.' in words %}
{% set needed.text = needed.text ~ ' ' ~ role[1] %}
{% do needed.joins.insert(0, (role[2] | default('LEFT OUTER'), role[0], name, role[1])) %}
{% endif %}
{% endfor %}
{{ select_list(49 if doc else type, 'doc.entity_ident' if doc else id, date, amount, fields) -}}
FROM {{ tables | join('\nINNER JOIN ') }}
{% if doc %}
INNER JOIN abmc_attached_doc doc ON doc.entity_ident = {{ id }} AND doc.entity_kind = {{ doc[0] }}
{%- if doc[1] is not none %} AND doc.entity_type = {{ doc[1] }}{% endif +%}
{% endif %}
{% for kind, table, name, condition in needed.joins %}
{{ kind }} JOIN {{ table }} {{ name }} ON {{ condition }}
{% endfor %}
{% if where %}
WHERE {{ where | join('\n  AND ') }}
{% endif %}
{% endmacro %}

{# Documents that are attached to no record. #}
{% macro loose_documents(condition) %}
{{ select_list(49, 'doc.attached_doc_id', 'doc.doc_creation_date', 'NULL', document_fields) -}}
FROM abmc_attached_doc doc
WHERE {{ condition }}
{% endmacro %}
