{# Statements 142 to 152: report views of the product's own custom fields, as opposed to those of add-ons. #}
{% from 'Macros/banners.sql' import marker %}
{% from 'Macros/report_views.sql' import hex_text %}

{# Two statements: the definitions of the fields, and the drop of the view's former name. #}
{% macro definitions(kind, condition) %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_{{ kind }}_cf_attributes AS
SELECT custom_field_position AS position,
       custom_field_name AS name,
       4 AS data_type
  FROM ZVAdminGroup.abmc_custom_field_type
 WHERE owner_guid = '{086E176F-79E4-4900-A1E3-9FEC8812518A}'
   AND ({{ condition }});
go
DROP VIEW IF EXISTS ZVReportAdminGroup.v_{{ kind }}_custom_field_attributes;
go
{% endmacro %}

{# The values that the live entries of a list view hold. Item fields are defined 30 positions after their values. #}
{% macro field_values(entity, list) %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_cf_{{ entity }} AS
SELECT f.abm_id AS id,
       a.position,
       a.name,
       a.data_type,
       f.field
  FROM ZVReportAdminGroup.v_{{ 'item' if entity == 'item' else 'name' }}_cf_attributes AS a
  JOIN ZVReportAdminGroup.v_cf_custom_field AS f ON f.position{{ ' + 30' if entity == 'item' }} = a.position
  JOIN ZVReportAdminGroup.{{ list }} AS l ON l.cf_{{ entity }}_id = f.abm_id;
go
{% endmacro %}

{{ marker('// Custom Field views') }}
{{ definitions('name', 'is_for_customer_bool = 1 OR is_for_vendor_bool = 1 OR is_for_employee_bool = 1') }}
{{ definitions('item', 'is_for_item_bool = 1') }}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_cf_custom_field AS
SELECT {{ hex_text('f.abm_id') }} AS abm_id,
       f.position,
       f.field
  FROM ZVAdminGroup.abmc_custom_field AS f;
go

{{ field_values('customer', 'v_lst_customer') }}
{{ field_values('vendor', 'v_lst_vendor') }}
{{ field_values('employee', 'v_lst_employee') }}
{{ field_values('item', 'v_lst_item') }}
{{ field_values('name', 'v_lst_names') }}
