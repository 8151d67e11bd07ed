{# What the verification routines share: the log that the application reads afterwards, and their error handler. #}
{% from 'Macros/grants.sql' import grant_execute %}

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

{# Follows the other declarations: arguments that do not meet the condition are an error. #}
{% macro accept_only(condition) %}
DECLARE bad_arguments EXCEPTION FOR SQLSTATE '99000';

    IF CASE WHEN {{ condition }} THEN 1 ELSE 0 END = 0 THEN
        SIGNAL bad_arguments;
    END IF;
{%- endmacro %}

{# Two statements: a check and its grant. The caller gives the query of the offending rows, for the pass 'check' or
   'repair'. The other texts are SQL and may use that query's columns and the two counts.
   accepts: a condition that the parameters have to meet. #}
{% macro check(name, found, found_summary, repair, repaired, repaired_summary, parameters='IN fixIt INTEGER', accepts=none) %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.{{ name }}({{ parameters }})
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE foundCount INTEGER = 0;
    DECLARE repairedCount INTEGER = 0;
    DECLARE errorLine VARCHAR(1000);
    {% if accepts %}
    {{ accept_only(accepts) }}
    {% endif %}

    FOR checking AS checkCursor CURSOR FOR
        {{ caller('check') | trim | indent(4) }}
        FOR READ ONLY
    DO
        SET foundCount = foundCount + 1;
        {{ log(found) }}
    END FOR;
    IF foundCount > 0 THEN
        {{ log(found_summary) }}
    END IF;
    IF fixIt = 0 THEN
        RETURN IF foundCount = 0 THEN 1 ELSE 0 ENDIF;
    END IF;

    IF fixIt = 1 AND foundCount > 0 THEN
        FOR repairing AS repairCursor INSENSITIVE CURSOR FOR
            {{ caller('repair') | trim | indent(8) }}
        DO
            SET repairedCount = repairedCount + 1;
            {{ repair }};
            {{ log(repaired) }}
        END FOR;
        IF repairedCount > 0 THEN
            {{ log(repaired_summary) }}
        END IF;
        RETURN IF repairedCount = foundCount THEN 1 ELSE 0 ENDIF;
    END IF;
    RETURN 1;
{{ log_errors(name) }}
END;
go
{{ grant_execute(name, 'ZVUserGroup') }}
{% endmacro %}
