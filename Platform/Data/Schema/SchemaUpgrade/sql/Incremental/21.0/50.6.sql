{# The DSN file names the product's own driver. #}
{% from 'Routines/ConnectionFiles.sql' import generate_dsn_file %}
ALTER PROCEDURE ZVAdminGroup.GenerateDSNFileCmd()
{{ generate_dsn_file((50, 6)) }}
go
