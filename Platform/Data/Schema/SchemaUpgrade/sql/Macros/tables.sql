{# Grants, comments, columns and keys of tables. Released steps use these macros, so their output must never change. #}

{# One statement. #}
{% macro grant_users(table) %}
GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.{{ table }} TO ZVUserGroup FROM ZVAdminGroup;
go
{% endmacro %}

{# One statement. #}
{% macro grant_owner(table, rights='ALL') %}
GRANT {{ rights }} ON ZVAdminGroup.{{ table }} TO ZVAdminGroup FROM ZVAdminGroup;
go
{% endmacro %}

{# Two statements. #}
{% macro grant_table(table) %}
{{ grant_users(table) }}
{{ grant_owner(table) }}
{% endmacro %}

{# The same two statements in the other order. #}
{% macro grant_table_owner_first(table) %}
{{ grant_owner(table) }}
{{ grant_users(table) }}
{% endmacro %}

{# Two statements; the owner gets a list of rights in place of ALL. #}
{% macro grant_table_listed(table) %}
{{ grant_owner(table, 'SELECT, INSERT, DELETE, UPDATE, ALTER, REFERENCES') }}
{{ grant_users(table) }}
{% endmacro %}

{# One statement: files the table under its three-character area code. #}
{% macro comment_area(table, area) %}
COMMENT ON TABLE ZVAdminGroup.{{ table }} IS 'SCHEMAGEN PREFIX={{ area }};';
go
{% endmacro %}

{# One statement: the same comment, but no error stops the step. #}
{% macro try_comment_area(table, area) %}
BEGIN
    COMMENT ON TABLE ZVAdminGroup.{{ table }} IS 'SCHEMAGEN PREFIX={{ area }};';
EXCEPTION
    WHEN OTHERS THEN
END;
go
{% endmacro %}

{# One statement for each line of the call block, which is a column's definition. #}
{% macro add_columns(table) %}
{% for column in caller().strip().splitlines() %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD {{ column.split() | join(' ') }};
go
{% endfor %}
{% endmacro %}

{# A key checked on commit. Unless told otherwise it is named after its column, which the parent names alike. #}
{% macro foreign_key(table, column, parent, parent_column=none, name=none, not_null=false) %}
ALTER TABLE ZVAdminGroup.{{ table }}
    ADD {{ 'NOT NULL ' if not_null }}FOREIGN KEY {{ name or 'fkey_' ~ column }} ({{ column }})
    REFERENCES ZVAdminGroup.{{ parent }} ({{ parent_column or column }}) CHECK ON COMMIT;
{%- endmacro %}

{# The same as one statement. #}
{% macro add_foreign_key(table, column, parent) %}
{{ foreign_key(table, column, parent, **kwargs) }}
go
{% endmacro %}
