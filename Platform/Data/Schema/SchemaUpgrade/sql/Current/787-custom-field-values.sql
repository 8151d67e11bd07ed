{# Statements 787 to 798: custom fields. d is a field's definition and f a stored value; item fields are defined 30
   positions after their values. #}
{% from 'Macros/Advanced/columns.sql' import grant_select, id, select %}
{% from 'Macros/Advanced/lists.sql' import LIST_COLUMNS, NAME_TABLES %}
{% from 'Macros/report_views.sql' import hex_text %}

{% set FIELD %}
    d.position AS Position
    d.name AS CustomFieldName
    d.data_type AS CustomFieldDataType
    f.field AS CustomFieldValue
{% endset %}

{% macro definitions_view(kind) %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ kind }}CustomFieldsDefs AS
SELECT d.position,
       d.name,
       d.data_type
  FROM ZVReportAdminGroup.v_{{ kind | lower }}_cf_attributes AS d;
go
{{ grant_select('ZVAdvancedReportGroup.v_%sCustomFieldsDefs' % kind) }}
{% endmacro %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_CustomFieldsForItems AS
{% call select(LIST_COLUMNS) %}
    'Item' AS EntityType
    {{ id('e.item_id') }} AS EntityListID
    e.name AS EntityName
    {{ FIELD }}
    TimeCreated
    TimeModified
{% endcall %}
  FROM ZVReportAdminGroup.v_item_cf_attributes AS d
  JOIN ZVReportAdminGroup.v_cf_custom_field AS f ON f.position + 30 = d.position
  JOIN ZVAdminGroup.abmc_item_user AS e ON {{ hex_text('e.item_abm_id') }} = f.abm_id;
go
{{ grant_select('ZVAdvancedReportGroup.v_CustomFieldsForItems') }}
{{ definitions_view('Item') }}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_CustomFieldsForNames AS
WITH owners AS (
{% for kind in ['Customer', 'Vendor', 'Employee'] %}
    SELECT {{ loop.index0 }} AS type_id,
           '{{ kind }}' AS kind,
           {{ kind | lower }}_id AS id,
           {{ hex_text(kind | lower ~ '_abm_id') }} AS hex_id,
           name,
           timestamp_tms,
           modtimestamp_tms
      FROM ZVAdminGroup.{{ NAME_TABLES[kind] }}{{ ')' if loop.last else '\n    UNION ALL' }}
{% endfor %}
{% call select(LIST_COLUMNS) %}
    e.type_id AS TypeID
    e.kind AS EntityType
    {{ id('e.id') }} AS EntityListID
    e.name AS EntityName
    {{ FIELD }}
    TimeCreated
    TimeModified
{% endcall %}
  FROM ZVReportAdminGroup.v_name_cf_attributes AS d
  JOIN ZVReportAdminGroup.v_cf_custom_field AS f ON f.position = d.position
  JOIN owners AS e ON e.hex_id = f.abm_id;
go
{{ grant_select('ZVAdvancedReportGroup.v_CustomFieldsForNames') }}
{{ definitions_view('Name') }}

{% set LINE %}
    t.TViewType AS TViewType
    t.TViewTypeName AS TViewTypeName
    t.TransactionID AS TxnID
    t.TargetID AS TxnLineID
{% endset %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_CustomFieldsForTxnLineItems AS
{% call select() %}
    {{ LINE }}
    {{ FIELD }}
    t.TimeModified AS TimeModified
{% endcall %}
  FROM ZVReportAdminGroup.v_item_cf_attributes AS d
  JOIN ZVAdminGroup.abmc_custom_field AS f ON f.position + 30 = d.position
  JOIN ZVReportAdminGroup.v_TransactionTypes AS t ON t.TxnLineAbmID = f.abm_id;
go
{{ grant_select('ZVAdvancedReportGroup.v_CustomFieldsForTxnLineItems') }}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_CustomFieldsForTxnNames AS
{% call select() %}
    {{ LINE }}
    t.IsSource AS IsSource
    {{ FIELD }}
    t.TimeModified AS TimeModified
{% endcall %}
  FROM ZVReportAdminGroup.v_name_cf_attributes AS d
  JOIN ZVAdminGroup.abmc_custom_field AS f ON f.position = d.position
  JOIN ZVReportAdminGroup.v_TransactionTypes AS t ON t.TxnAbmID = f.abm_id AND t.IsSource = 1;
go
{{ grant_select('ZVAdvancedReportGroup.v_CustomFieldsForTxnNames') }}
