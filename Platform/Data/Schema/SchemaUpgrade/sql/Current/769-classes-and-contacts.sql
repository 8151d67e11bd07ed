{# Statements 769 to 771: classes; the contact persons c of names and leads, and how to reach them. #}
{% from 'Macros/Advanced/columns.sql' import decode, select %}
{% from 'Macros/Advanced/lists.sql' import NAME_TABLES, name_in_full, tree_view %}
{% from 'Macros/report_views.sql' import live %}

{{ tree_view('Class', 'class') }}

{# The parts of a contact that a customer inherits from the lead it once was. #}
{% set PERSON = dict(FirstName='first_name', MiddleName='middle_initial', LastName='last_name', JobTitle='title',
                     Initials='initials', CompanyName='company_name', Address='address_line1') %}

{% set WHOLE_ADDRESS -%}
c.address_line1{% for n in [2, 3, 4] %} || IFNULL(c.address_line{{ n }}, '', ',' || c.address_line{{ n }}){% endfor %}
{%- endset %}

{% macro contact_columns(name_type, key, name, inherits=false, whole_address=false, is_primary='NULL') %}
{% call select() %}
    c.contacts_abm_id AS ListID
    {{ name_type }} AS NameType
    {{ key }} AS NameListID
    {{ name }} AS NameFullName
    c.salutation AS Salutation
    {% for alias, column in PERSON.items() %}
        {% if inherits %}
    COALESCE(c.{{ column }}, lead_contact.{{ column }}) AS {{ alias }}
        {% else %}
    {{ WHOLE_ADDRESS if whole_address and alias == 'Address' else 'c.' ~ column }} AS {{ alias }}
        {% endif %}
    {% endfor %}
    {{ decode('c.additional_contacts_type', {0: 'Additional', 1: 'Primary', 2: 'Secondary'}, '') }} AS ContactType
    {{ is_primary }} AS IsPrimary
{% endcall %}
  FROM ZVAdminGroup.abmc_contacts AS c
{%- endmacro %}

{# A name's own contact rows carry its number in name_id, its further contact persons in alternate_id. #}
{% macro contacts_of(kind, further=false) %}
{% set key = 'e.%s_id' % kind | lower %}
{{ contact_columns("'%s'" % kind, key, name_in_full(kind), inherits=kind == 'Customer',
                   whole_address=kind in ['Employee', 'Other']) }}
  JOIN ZVAdminGroup.{{ NAME_TABLES[kind] }} AS e
    ON {{ key }} = {{ 'c.alternate_id AND c.entity_id = 1' if further else 'c.name_id' }}
{% if kind == 'Customer' %}
  LEFT OUTER JOIN ZVAdminGroup.lm_lead AS d ON d.customer_id = e.customer_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_contacts AS lead_contact
    ON lead_contact.alternate_id = d.lead_id AND lead_contact.contact_type = 0
{% endif %}
 WHERE {{ live('e') }}
{%- endmacro %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_Contact AS
{{ [contacts_of('Customer'),
    contacts_of('Customer', further=true),
    contacts_of('Vendor'),
    contacts_of('Vendor', further=true),
    contacts_of('Employee'),
    contacts_of('Other')] | join('\nUNION\n') }}
UNION
{{ contact_columns("CASE WHEN d.is_converted_bool = 0 THEN 'Lead' ELSE 'Converted Lead' END", 'd.lead_id',
                   'd.lead_name', is_primary=decode('c.is_primary', {0: 'Secondary', 1: 'Primary'})) }}
  JOIN ZVAdminGroup.lm_lead AS d ON d.lead_id = c.alternate_id
 WHERE c.contact_type = 0 AND c.entity_id = 0 AND c.is_primary IS NOT NULL AND d.is_deleted_bool = 0;
go

{% set OPEN_LEAD = 'd.is_deleted_bool = 0 AND d.is_converted_bool = 0' %}

{# A detail belongs to a name or lead, which `key` identifies, or else to the contact c. #}
{% macro detail_columns(name_type, name, key=none, label='channel.channel_category_name', value='f.field_value') %}
SELECT '{{ name_type }}' AS NameType,
       {{ 'NULL' if key else 'c.contacts_abm_id' }} AS NameListID,
       {{ key or 'NULL' }} AS ListID,
       {{ name }} AS NameFullName,
       {{ label }} AS ContactName,
       {{ value }} AS ContactValue
{%- endmacro %}

{% macro lead_fields(belongs) %}
  JOIN ZVAdminGroup.lm_field_info AS f ON {{ belongs }} AND f.is_deleted_bool = 0 AND LENGTH(f.field_value) > 0
  JOIN ZVAdminGroup.lm_channel_category AS channel ON channel.channel_category_id = f.channel_category_id
{%- endmacro %}

{% set PERSON_NAME %}
c.first_name || CASE WHEN c.middle_initial <> '' THEN ' ' || c.middle_initial ELSE '' END
                    || CASE WHEN c.last_name <> '' THEN ' ' || c.last_name ELSE '' END
{%- endset %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_ContactInfo AS
{% for kind, table in NAME_TABLES.items() %}
{{ detail_columns(kind, name_in_full(kind), key='f.name_id') }}
  FROM ZVAdminGroup.abmc_contacts_info AS f
  JOIN ZVAdminGroup.abmc_contacts_channel AS channel ON channel.channel_category_id = f.channel_category_id
  JOIN ZVAdminGroup.{{ table }} AS e ON e.{{ kind | lower }}_id = f.name_id
 WHERE f.is_deleted_bool = 0 AND f.field_value IS NOT NULL AND {{ live('e') }}
UNION
{% if kind != 'Employee' %}
{{ detail_columns(kind ~ ' Contact', PERSON_NAME) }}
  FROM ZVAdminGroup.abmc_contacts AS c
  JOIN ZVAdminGroup.{{ table }} AS e ON e.{{ kind | lower }}_id = c.alternate_id
{{ lead_fields('f.contact_id = c.contacts_abm_id') }}
 WHERE c.entity_id <> 0 AND {{ live('e') }}
UNION
{% endif %}
{% endfor %}
{{ detail_columns('Lead', 'd.lead_name', key='d.lead_id') }}
  FROM ZVAdminGroup.lm_lead AS d
{{ lead_fields('f.lead_id = d.lead_id') }}
 WHERE {{ OPEN_LEAD }}
UNION
{{ detail_columns('Lead', 'd.lead_name', key='d.lead_id', label="'Main Phone'", value='d.main_phone') }}
  FROM ZVAdminGroup.lm_lead AS d
 WHERE {{ OPEN_LEAD }} AND LENGTH(d.main_phone) > 0
UNION
{{ detail_columns('Lead Contact', PERSON_NAME) }}
  FROM ZVAdminGroup.abmc_contacts AS c
  JOIN ZVAdminGroup.lm_lead AS d ON d.lead_id = c.alternate_id
{{ lead_fields('f.contact_id = c.contacts_abm_id') }}
 WHERE {{ OPEN_LEAD }} AND c.entity_id = 0 AND c.contact_type = 0
UNION
{{ detail_columns('Lead Location', 'd.lead_name', label='c.city', value='c.address_line1') }}
  FROM ZVAdminGroup.abmc_contacts AS c
  JOIN ZVAdminGroup.lm_lead AS d ON d.lead_id = c.alternate_id
 WHERE {{ OPEN_LEAD }} AND c.entity_id = 0 AND c.contact_type = 1;
go
