{# The first login also writes the DSN file, through which ODBC clients reach the company file. #}
{% from 'Routines/ConnectionFiles.sql' import generate_dsn_file %}
{% from 'Routines/LoginProc.sql' import login_proc %}
CREATE PROCEDURE ZVAdminGroup.GenerateDSNFileCmd()
{{ generate_dsn_file((50, 3)) }}
go

GRANT EXECUTE ON ZVAdminGroup.GenerateDSNFileCmd TO ZVUserGroup;
go

ALTER PROCEDURE ZVAdminGroup.LoginProc()
{{ login_proc((50, 3)) }}
go
