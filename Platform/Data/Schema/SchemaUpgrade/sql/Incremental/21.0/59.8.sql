{# Report users get their login procedure one by one; everybody else has the product's. #}
{% from 'Macros/group_users.sql' import for_each_user %}
{% from 'Routines/ReportLogin.sql' import report_login %}

REVOKE MEMBERSHIP IN GROUP ZVReportAdminGroup FROM ZVAdminGroup;
go
REVOKE MEMBERSHIP IN GROUP ZVReportAdminGroup FROM ZVUserGroup;
go

SET OPTION PUBLIC.login_procedure = 'ZVAdminGroup.LoginProc';
go
SET OPTION ZVUserGroup.login_procedure = 'ZVAdminGroup.LoginProc';
go

DROP PROCEDURE IF EXISTS ZVReportAdminGroup.LoginProc;
go
CREATE OR REPLACE PROCEDURE ZVReportAdminGroup.ODBCLoginProc()
{{ report_login(2) }};
go

{% call for_each_user('ZVReportGroup') %}
    'SET OPTION ' || quotedUser || '.login_procedure = "ZVReportAdminGroup.ODBCLoginProc"'
    'GRANT EXECUTE ON "ZVReportAdminGroup"."ODBCLoginProc" TO ' || quotedUser
{% endcall %}
