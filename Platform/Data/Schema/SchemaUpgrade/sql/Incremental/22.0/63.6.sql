{# The comments and grants of the serial-number tables. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_owner_first %}
{% from 'Macros/release22_serial_lines.sql' import target_keys %}

{{ comment_area('abmc_sn', 'EDL') }}
{{ grant_table_owner_first('abmc_sn') }}

{% for kind in target_keys %}
{% set table = 'abmc_' ~ kind ~ '_line_sn' %}
{{ comment_area(table, 'TXN') }}
{{ grant_table_owner_first(table) }}
{% endfor %}
