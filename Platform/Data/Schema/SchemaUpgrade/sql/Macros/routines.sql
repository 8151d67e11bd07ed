{# Fragments that the stored routines share. Released steps use these macros, so their output must never change.
   A routine's version is that of the step that installs it, as a pair: (37, 4). #}

{# One named text for each version of a routine: kLoginProc_0_4, kLoginProc_0_6 and so on. #}
{% macro named_versions(name, body, versions, parameters='') %}
{% for version in versions %}
-- name: k{{ name }}_{{ version | join('_') }}
{% if parameters %}
{{ parameters }}
{% endif %}
{{ body(version) }}
go
{% endfor %}
{% endmacro %}

{# The value, fit to stand between the single quotes of a statement built at run time. #}
{% macro escaped(value) -%}
REPLACE(REPLACE({{ value }}, '''', ''''''), '\\', '\\\\')
{%- endmacro %}

{# The name as a quoted identifier. #}
{% macro quoted(name) -%}
STRING('"', REPLACE({{ name }}, '"', '""'), '"')
{%- endmacro %}

{% set crlf = 'CHAR(13), CHAR(10)' %}

{# Writes the text that the variable `text` holds, unchanged, to a file. The variable is used up. #}
{% macro unload_by_statement(text, file) %}
SET {{ text }} = STRING('UNLOAD SELECT ''', {{ escaped(text) }},
    ''' TO ''', {{ escaped(file) }}, ''' ESCAPES OFF QUOTES OFF');
EXECUTE ({{ text }});
{%- endmacro %}

{% macro log_exception(routine, prefixed=true) -%}
MESSAGE {{ 'msgPre, ' if prefixed else '' }}'EXCEPTION: Exception occurred in {{ routine }}(', SQLSTATE, ').';
{%- endmacro %}

{# Runs the caller's statements for each connection but the pool's probes, with its user in userName.
   Needs the variables connId, connName and userName; LEAVE idLoop ends the walk. `margin` is the call's indentation. #}
{% macro each_live_connection(margin) %}
{% filter indent(margin, first=true) %}
SET connId = NEXT_CONNECTION(NULL);
idLoop: LOOP
    IF connId IS NULL THEN
        LEAVE idLoop;
    END IF;
    SET connName = ISNULL(connection_property('name', connId), '');
    IF NOT (LENGTH(connName) > 0 AND LOCATE(connName, 'ZVConnectionPool-Probe') > 0) THEN
        SET userName = connection_property('UserId', connId);
        {{ caller() | trim | replace('\n' ~ ' ' * (margin - 4), '\n') }}
    END IF;
    SET connId = NEXT_CONNECTION(connId);
END LOOP idLoop;
{% endfilter %}
{% endmacro %}
