{# What the report views of ZVReportAdminGroup share. #}

{# A 16-byte identifier as 32 hexadecimal digits. Views join on these texts, so all must build them alike. #}
{% macro hex_text(column) %}
{% for start in [1, 9] %}
INTTOHEX(CAST(BYTE_SUBSTR({{ column }}, {{ start }}, 8) AS VARBINARY(8))){{ ' || ' if loop.first }}
{%- endfor %}
{% endmacro %}

{# The condition that a list entry is neither deleted nor about to be. #}
{% macro live(alias) %}
{{ alias }}.is_delete_pending_bool = 0 AND {{ alias }}.is_deleted_bool = 0
{%- endmacro %}

{# A text with one column to a line and no commas, as a select list. #}
{% macro select_list(columns) %}
{{ columns.splitlines() | map('trim') | select | join(',\n       ') }}
{%- endmacro %}

{# Two statements: the views v_txn_<name>_hdr and v_txn_<name>_line over <tables>_header h and <tables>_lineitem l.
   The line view repeats the columns of the header view. With `items`, its columns may also read the line's item i. #}
{% macro header_and_line(name, tables, filter, header_columns, line_columns, items=false) %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_txn_{{ name }}_hdr AS
SELECT {{ select_list(header_columns) }}
  FROM ZVAdminGroup.{{ tables }}_header AS h
 WHERE {{ filter }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_txn_{{ name }}_line AS
SELECT {{ select_list(header_columns) }},
       {{ select_list(line_columns) }}
  FROM ZVAdminGroup.{{ tables }}_header AS h
  JOIN ZVAdminGroup.{{ tables }}_lineitem AS l ON l.transaction_id = h.transaction_id
{% if items %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = l.item_id
{% endif %}
 WHERE {{ filter }};
go
{% endmacro %}
