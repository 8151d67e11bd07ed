{# What the verification routines share: the log that the application reads afterwards, and their error handler. #}

{% macro log(line) %}
INSERT INTO ZVAdminGroup.t_verify_log (log_line) VALUES ({{ line }});
{%- endmacro %}

{# Closes the body of a function that declares errorLine VARCHAR(1000). #}
{% macro log_errors(function) %}
EXCEPTION
    WHEN OTHERS THEN
        SET errorLine = 'An error occured in {{ function }} : ' || SQLCODE || ' - "' || ERRORMSG() || '".';
        MESSAGE errorLine;
        {{ log('errorLine') }}
        RETURN 0;
{%- endmacro %}
