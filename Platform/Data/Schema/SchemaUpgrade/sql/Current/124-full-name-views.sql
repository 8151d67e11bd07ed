{# Statements 124 to 141: the full names of the entries of hierarchical lists, deleted ones included. #}
{% from 'Macros/banners.sql' import marker %}

{# l0 is the entry, l1 its parent, and so on. Lists are at most five levels deep. #}
{% macro full_name_view(list, table) %}
{% set levels = ['l0', 'l1', 'l2', 'l3', 'l4'] %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_{{ list }}_fullname AS
SELECT l0.{{ list }}_id AS id,
       CASE
       {% for top in levels %}
           WHEN ISNULL({{ top }}.parent_id, 0) = 0 THEN {{ top }}.{{ list }}_id
       {% endfor %}
       END AS id_root,
       l0.name,
       CASE
       {% for top in levels %}
           WHEN ISNULL({{ top }}.parent_id, 0) = 0
               THEN {{ levels[:loop.index] | reverse | join(".name || ':' || ") }}.name
       {% endfor %}
           ELSE '...'
       END AS full_name,
       CASE
       {% for top in levels %}
           WHEN ISNULL({{ top }}.parent_id, 0) = 0 THEN {{ top }}.name
       {% endfor %}
           ELSE '...'
       END AS top_name
  FROM {{ table }} AS l0
{% for parent in levels[1:] %}
  LEFT OUTER JOIN {{ table }} AS {{ parent }} ON {{ parent }}.{{ list }}_id = {{ levels[loop.index0] }}.parent_id
{% endfor %}
go
{% endmacro %}

{{ marker('// Edlist views II end', '// Customer Fullname') }}
{{ full_name_view('customer', 'abmc_customer_user') }}

{{ marker('//Item Fullname') }}
{{ full_name_view('item', 'abmc_item_user') }}

{{ marker('//Account Fullname') }}
{{ full_name_view('account', 'abmc_account_user') }}

{{ marker('//Class Fullname') }}
{{ full_name_view('class', 'abmc_class') }}

{{ marker('//Customer Type Fullname') }}
{{ full_name_view('customer_type', 'abmc_customer_type') }}

{{ marker('//Vendor Type Fullname') }}
{{ full_name_view('vendor_type', 'abmc_vendor_type') }}
GRANT SELECT ON ZVReportAdminGroup.v_lst_vendor_type_fullname TO ZVReportAdminGroup FROM ZVAdminGroup;
go
{% for right in ['INSERT', 'UPDATE', 'DELETE'] %}
REVOKE {{ right }} ON ZVReportAdminGroup.v_lst_vendor_type_fullname FROM ZVReportAdminGroup;
go
{% endfor %}

{{ marker('//Job Type Fullname') }}
{{ full_name_view('job_type', 'abmc_job_type') }}
