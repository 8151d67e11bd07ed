{# The WITH clause of the search view: custom-field values and serial numbers, gathered into one text for each owner. #}
{% from 'Macros/serial_kinds.sql' import serial_kinds %}

{# The forms that carry custom fields: the name in the expressions, and the stem of the tables. #}
{% set forms = {'invoice': 'abmc_invoice', 'credit_memo': 'abmc_credit_memo', 'sales_receipt': 'abmc_sales_receipt',
                'po': 'abmc_purchase_order', 'charge': 'abmc_statement_charge', 'estimate': 'abmc_estimate',
                'sales_order': 'abmc_sales_order'} %}
{% set forms_with_items = dict(forms, assembly='abmc_item_assembly') %}

{% set lists = {'customer': 'abmc_customer_user', 'vendor': 'abmc_vendor_user', 'employee': 'abmc_employee',
                'item': 'abmc_item_user'} %}

{% macro definitions(name, condition) %}
{{ name }} (position, name, data_type) AS (
    SELECT custom_field_position,
           custom_field_name,
           4
    FROM abmc_custom_field_type
    WHERE owner_guid = '{086E176F-79E4-4900-A1E3-9FEC8812518A}'
      AND {{ condition }}
),
{% endmacro %}

{# The values that the rows of `table` own. An item's value is stored at its definition's position less 30. #}
{% macro values_of(table, key, kind) %}
    FROM abmc_custom_field cf
    INNER JOIN t_{{ kind }}_cf_attributes a ON a.position = cf.position{{ ' + 30' if kind == 'item' else '' }}
    INNER JOIN {{ table }} r ON r.{{ key }} = cf.abm_id
{%- endmacro %}

{% macro shared_expressions() %}
WITH RECURSIVE
{{ definitions('t_item_cf_attributes', 'is_for_item_bool = 1') -}}
{{ definitions('t_name_cf_attributes',
               '(is_for_customer_bool = 1 OR is_for_vendor_bool = 1 OR is_for_employee_bool = 1)') -}}
{% for kind, owners, suffix in [('name', forms, '_header'), ('item', forms_with_items, '_lineitem')] %}
{% for form, stem in owners.items() %}
t_cf_{{ form }}_{{ kind }} (id, cf_value) AS (
    SELECT cf.abm_id,
           cf.field
{{ values_of(stem ~ suffix, 'abm_id', kind) }}
),
{% endfor %}
{% endfor %}
{% for list, table in lists.items() %}
t_cf_{{ list }} (id, cf_values_list) AS (
    SELECT cf.abm_id,
           LIST(cf.field, '^ ')
{{ values_of(table, list ~ '_abm_id', 'item' if list == 'item' else 'name') }}
    GROUP BY cf.abm_id
),
{% endfor %}
{% for form, stem in forms.items() %}
{% set party = 'vendor' if form == 'po' else 'customer' %}
t_cf_{{ form }}_txn_name (transaction_id, cf_values_list) AS (
    SELECT h.transaction_id,
           LIST(v.cf_value, '^ ')
    FROM {{ stem }}_header h
    INNER JOIN t_cf_{{ form }}_name v ON v.id = h.abm_id
    INNER JOIN {{ lists[party] }} n ON n.{{ party }}_id = h.{{ party }}_id
    GROUP BY h.transaction_id
),
{% endfor %}
{% for form, stem in forms_with_items.items() %}
t_cf_{{ form }}_txn_item (target_id, cf_values_list) AS (
    SELECT l.target_id,
           LIST(v.cf_value, '^ ')
    FROM {{ stem }}_lineitem l
    INNER JOIN t_cf_{{ form }}_item v ON v.id = l.abm_id
    INNER JOIN abmc_item_user i ON i.item_id = l.item_id
{% if form != 'assembly' %}
    WHERE l.is_source_bool <> 1
{% endif %}
    GROUP BY l.target_id
),
{% endfor %}
{% for list, table in lists.items() %}
t_{{ list }} (id, cf_values_list) AS (
    SELECT r.{{ list }}_id,
           v.cf_values_list
    FROM {{ table }} r
    INNER JOIN t_cf_{{ list }} v ON v.id = r.{{ list }}_abm_id
),
{% endfor %}
-- Every serial number with itself and, at any depth, the numbers of the components that it was built from.
sn_composition (root_id, id, sn) AS (
    SELECT s.id,
           s.id,
           s.sn
    FROM abmc_sn s
    UNION ALL
    SELECT whole.root_id,
           part.id,
           part.sn
    FROM sn_composition whole
    INNER JOIN abmc_item_assembly_line_sn built_sn ON built_sn.sn_id = whole.id
    INNER JOIN abmc_item_assembly_lineitem built ON built.target_id = built_sn.target_id
    INNER JOIN abmc_item_assembly_lineitem used ON used.transaction_id = built.transaction_id
    INNER JOIN abmc_item_assembly_line_sn used_sn ON used_sn.target_id = used.target_id
    INNER JOIN abmc_sn part ON part.id = used_sn.sn_id
    WHERE built.is_source_bool = 1
      AND built.is_no_post_bool = 0
      AND built.is_memorized_transaction_bool = 0
      AND used.is_source_bool = 0
),
{% for kind in serial_kinds %}
{{ kind }}_sn (target_id, list_sn) AS (
    SELECT link.target_id,
           LIST(c.sn, '^ ')
    FROM abmc_{{ kind }}_line_sn link
    INNER JOIN sn_composition c ON c.root_id = link.sn_id
    GROUP BY link.target_id
){{ '' if loop.last else ',' }}
{% endfor %}
{% endmacro %}
