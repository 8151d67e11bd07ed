{# The DSN file no longer names the database file; the report login's second version; a key for preference values. #}
{% from 'Routines/ConnectionFiles.sql' import generate_dsn_file %}
{% from 'Routines/ReportLogin.sql' import report_login %}
ALTER PROCEDURE ZVAdminGroup.GenerateDSNFileCmd()
{{ generate_dsn_file((55, 2)) }}
go

ALTER PROCEDURE ZVReportAdminGroup.LoginProc()
{{ report_login(2) }}
go

ALTER TABLE ZvAdminGroup.cf_pref_attribute_value ADD pref_attribute_value_id INTEGER NOT NULL DEFAULT AUTOINCREMENT;
go
ALTER TABLE ZvAdminGroup.cf_pref_attribute_value ADD PRIMARY KEY (pref_attribute_value_id);
go
