{# Year-to-date amounts and filed forms need no employee; the details of payroll lines are withdrawn. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

{% for table in ['es_payroll_ytd', 'es_form_filing_status_hdr'] %}
ALTER TABLE ZVAdminGroup.{{ table }} DROP FOREIGN KEY {{ table }}_employee_id;
go
{{ add_foreign_key(table, 'employee_id', 'es_employee', name=table ~ '_employee_id') }}
{% endfor %}

DROP TABLE IF EXISTS ZVAdminGroup.es_paycheck_lineitem_detail;
go
DROP TABLE IF EXISTS ZVAdminGroup.es_liability_adjust_lineitem_detail;
go
