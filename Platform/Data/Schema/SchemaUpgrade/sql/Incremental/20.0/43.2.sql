{# The login and backup procedures of release 20.0. Files of release 19.0 hold versions that call SUBSTRING with the
   start 0, which today's server reads differently. #}
{% from 'Routines/CreateDBBackup.sql' import create_db_backup %}
{% from 'Routines/LoginProc.sql' import login_proc %}
ALTER PROCEDURE ZVAdminGroup.LoginProc()
{{ login_proc((43, 2)) }}
go

ALTER PROCEDURE ZVAdminGroup.CreateDBBackup()
{{ create_db_backup((43, 2)) }}
go
