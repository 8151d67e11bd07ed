{# The group of ODBC report users with its login procedure, and the metadata file of release 21.0. #}
{% from 'Routines/GetFileMetaData.sql' import get_file_metadata %}
{% from 'Routines/ReportLogin.sql' import report_login %}

GRANT CONNECT TO ZVReportAdminGroup;
go
GRANT GROUP TO ZVReportAdminGroup;
go
GRANT MEMBERSHIP IN GROUP ZVReportAdminGroup TO ZVAdminGroup;
go
GRANT MEMBERSHIP IN GROUP ZVReportAdminGroup TO ZVUserGroup;
go

CREATE OR REPLACE PROCEDURE ZVReportAdminGroup.LoginProc()
{{ report_login(1) }};
go

ALTER PROCEDURE ZVAdminGroup.GetFileMetaData()
{{ get_file_metadata((50, 1)) }};
go
