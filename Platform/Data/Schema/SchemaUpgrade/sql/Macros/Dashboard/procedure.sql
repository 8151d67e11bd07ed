{# The three statements of a dashboard's procedure. #}
{% from 'Macros/grants.sql' import grant_execute %}

{% set calendar_parameters = ['@CompanyFileToDate VARCHAR(12)', '@FiscalYearStartMonth INT'] %}

{% macro grants(name) %}
{{ grant_execute(name, 'ZVUserGroup', 'archive_login') }}
{% endmacro %}

{# The caller's body is Transact-SQL, so it has no semicolons. #}
{% macro procedure(name, parameters) %}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.{{ name }}(
    {{ parameters | join(',\n    ') }})
AS
BEGIN
{{ caller() -}}
END
go
{{ grants(name) }}
{% endmacro %}
