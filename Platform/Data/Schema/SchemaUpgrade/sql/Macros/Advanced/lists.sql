{# The family of advanced-reporting views with one row for each live entry of a list.

   Its tables go by these names: e the entry, n its internal row, c a name's current contact row. #}
{% from 'Macros/Advanced/columns.sql' import define, full_name, opposite, reference, select, time %}
{% from 'Macros/report_views.sql' import live %}

{% set LIST_COLUMNS = {} %}
{% call define(LIST_COLUMNS) %}
    {{ time('e.timestamp_tms') }} AS TimeCreated
    {{ time('e.modtimestamp_tms') }} AS TimeModified
    e.name AS Name
    {{ opposite('e.is_hidden_bool') }} AS IsActive
    e.sublevel AS Sublevel
    e.has_attachments_bool AS HasAttachments

    n.display_index_next AS NextDisplayIndex
    n.open_date AS OpenDate

    c.account_num AS AccountNumber
    c.telephone_num2 AS AltPhone
    c.company_name AS CompanyName
    c.email AS Email
    c.fax_num AS Fax
    c.first_name AS FirstName
    c.initials AS Initials
    c.title AS JobTitle
    c.last_name AS LastName
    c.middle_initial AS MiddleName
    c.cellular_num AS Mobile
    c.pager_num AS Pager
    c.pager_pin AS PagerPIN
    c.telephone_num1 AS Phone
    c.salutation AS Salutation
    c.title AS Title
{% endcall %}

{# One statement: v_<name>, with ListID, TimeCreated, TimeModified and then the select list in the call block. #}
{% macro list_view(name, table, key, joins='', where=none, standard=LIST_COLUMNS) %}
{% set columns = caller() %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }} AS
{% call select(standard) %}
    e.{{ key }} AS ListID
    TimeCreated
    TimeModified
    {{ columns }}
{% endcall %}
  FROM ZVAdminGroup.{{ table }} AS e
{{ joins }} WHERE {{ live('e') }}{{ ' AND ' ~ where if where }};
go
{% endmacro %}

{# One statement: the view of a list that is no more than a tree of names, in the table abmc_<entity>. #}
{% macro tree_view(name, entity) %}
{% call list_view(name, 'abmc_' ~ entity, entity ~ '_id') %}
    Name
    {{ full_name(name | lower, 'e.%s_id' % entity) }} AS FullName
    IsActive
    {{ reference('Parent', name | lower, 'e.parent_id') }}
    Sublevel
    e.display_index_next AS NextDisplayIndex
{% endcall %}
{% endmacro %}

{# Joins a name's first note as note. Entity type 2 is the list of names. #}
{% macro first_note_join(key) %}
 OUTER APPLY (SELECT FIRST pad.data_fld
                FROM ZVAdminGroup.abmc_notepad AS pad
               WHERE pad.entity_type_id = 2 AND pad.rec_num = e.{{ key }}
               ORDER BY pad.key_fld) AS note
{%- endmacro %}

{# By what views call the kind of name. Each table has the columns <kind>_id and <kind>_abm_id. #}
{% set NAME_TABLES = {
    'Customer': 'abmc_customer_user',
    'Vendor': 'abmc_vendor_user',
    'Employee': 'abmc_employee',
    'Other': 'abmc_other_user'} %}

{# The full name of the name e. Only customers form a tree. #}
{% macro name_in_full(kind) -%}
{{ full_name('customer', 'e.customer_id') if kind == 'Customer' else 'e.name' }}
{%- endmacro %}

{# A query for everybody who can sell or work for the company. #}
{% macro persons() %}
{% for kind in ['Vendor', 'Employee', 'Other'] %}
SELECT {{ kind | lower }}_id AS id, {{ kind | lower }}_abm_id AS abm_id, '{{ kind }}' AS kind, name, timestamp_tms
  FROM ZVAdminGroup.{{ NAME_TABLES[kind] }}
{{ 'UNION ALL\n' if not loop.last }}
{%- endfor %}
{% endmacro %}
