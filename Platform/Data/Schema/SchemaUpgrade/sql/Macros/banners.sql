{# Comments that head the sections of the object-creation step. #}

{% macro banner(declarations, objects) %}
/*{{ '=' * 60 }}

ADD DECLARATIONS FOR {{ declarations }} HERE.

DO NOT CREATE NEW VERSIONS OF {{ objects }}.

UPDATE SOURCE OF THE {{ objects }} "IN-PLACE"

{{ '=' * 61 }}*/
{% endmacro %}

{# One statement. Sent on its own, a comment does not end up in the stored source of the next object. #}
{% macro marker() %}
{{ varargs | join('\n\n') }}
SELECT 1;
go
{% endmacro %}
