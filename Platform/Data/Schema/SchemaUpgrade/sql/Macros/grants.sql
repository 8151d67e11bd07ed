{# Grants of the object-creation step. #}

{# One statement for each grantee that follows the routine's name. #}
{% macro grant_execute(routine) %}
{% for grantee in varargs %}
GRANT EXECUTE ON ZVAdminGroup.{{ routine }} TO {{ grantee }};
go
{% endfor %}
{% endmacro %}
