{# Statements 860 and 861: the notes on names and leads, and the other names. #}
{% from 'Macros/Advanced/columns.sql' import address, id, reference %}
{% from 'Macros/Advanced/lists.sql' import NAME_TABLES, first_note_join, list_view, name_in_full %}
{% from 'Macros/report_views.sql' import live %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_Note AS
{% for kind in ['Customer', 'Vendor', 'Other'] %}
SELECT STRING(pad.key_fld, '-', pad.rec_num, '-', pad.entity_type_id) AS NoteID,
       '{{ kind }}' AS NameType,
       pad.rec_num AS NameListID,
       {{ name_in_full(kind) }} AS NameFullName,
       CAST(pad.db_created_tms AS DATE) AS "Date",
       pad.data_fld AS Note,
       pad.preferred_note AS IsPreferredNote
  FROM ZVAdminGroup.abmc_notepad AS pad
  JOIN ZVAdminGroup.{{ NAME_TABLES[kind] }} AS e ON e.{{ kind | lower }}_id = pad.rec_num
 {# Entity type 2 is the list of names; other lists use the same record numbers. #}
 WHERE pad.entity_type_id = 2 AND {{ live('e') }}
UNION
{% endfor %}
SELECT STRING('1-', n.notes_id, '-5'),
       'Lead',
       n.alternate_id,
       d.lead_name,
       CAST(n.db_modified_tms AS DATE),
       n.notes_value,
       NULL
  FROM ZVAdminGroup.lm_notes AS n
  JOIN ZVAdminGroup.lm_lead AS d ON d.lead_id = n.alternate_id
 WHERE d.is_deleted_bool = 0 AND d.is_converted_bool = 0;
go

{% set joins %}
  JOIN ZVAdminGroup.abmc_other_internal AS n ON n.other_id = e.other_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_contacts AS c ON c.name_id = e.other_id AND c.expired_date IS NULL
  LEFT OUTER JOIN ZVAdminGroup.abmc_sales_rep AS rep ON rep.sales_rep_id = e.sales_rep_id
{{ first_note_join('other_id') }}
{% endset %}
{% call list_view('OtherName', 'abmc_other_user', 'other_id', joins) %}
    Name
    IsActive
    CompanyName
    Salutation
    FirstName
    MiddleName
    LastName
    Initials
    Title
    {{ address('OtherNameAddress', 'c.') }}
    Phone
    Mobile
    Pager
    PagerPIN
    AltPhone
    Fax
    Email
    c.contact1 AS Contact
    c.contact2 AS AltContact
    AccountNumber
    note.data_fld AS Notes
    e.nonemployee_pay_period_end_date AS NonemployeePayPeriodEndDate
    {{ id('e.sales_rep_id') }} AS SalesRepListID
    rep.initials AS SalesRepFullName
    OpenDate
    HasAttachments
    {{ reference('Class', 'class', 'e.class_id') }}
{% endcall %}
