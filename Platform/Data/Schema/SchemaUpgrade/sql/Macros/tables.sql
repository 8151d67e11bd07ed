{# What follows the creation of a table. Released steps use these macros, so their output must never change. #}

{# Two statements. #}
{% macro grant_table(table) %}
GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.{{ table }} TO ZVUserGroup FROM ZVAdminGroup;
go
GRANT ALL ON ZVAdminGroup.{{ table }} TO ZVAdminGroup FROM ZVAdminGroup;
go
{% endmacro %}

{# One statement: files the table under its three-character area code. #}
{% macro comment_area(table, area) %}
COMMENT ON TABLE ZVAdminGroup.{{ table }} IS 'SCHEMAGEN PREFIX={{ area }};';
go
{% endmacro %}
