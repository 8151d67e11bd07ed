{# LedgerfoldValidate, which has the server check the file and sums up what it found. Callers look for the words
   "No error detected". #}
{% from 'Macros/routines.sql' import log_exception, named_versions, quoted %}

{% set pass_errors_on %}
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception('LedgerfoldValidate', prefixed=false) }}
        RESIGNAL;
{%- endset %}

{% macro whole_database(version) %}
BEGIN
    DECLARE addNewLine INTEGER;
    DECLARE newLine    CHAR(2);

    SET newLine = char(13) + char(10);
    SET addNewLine = 0;
    FOR getText AS textCursor DYNAMIC SCROLL CURSOR FOR call sa_validate (check_type='express') DO
        IF addNewLine = 0 THEN
            SET addNewLine = 1;
        ELSE
            SET validationText = validationText || newLine;
        END IF;
        SET validationText = validationText || Messages;
    END FOR;
    {% if version < (0, 6) %}
    RETURN (validationText);
    {% endif %}
{{ pass_errors_on }}
END
{%- endmacro %}

{% macro refresh_statistics() %}
BEGIN
    FOR statistics_loop AS statistics_cursor CURSOR FOR
        SELECT t.table_name AS tableName
          FROM systable t
          JOIN sysuserperm u ON t.creator = u.user_id
         WHERE t.table_type = 'BASE'
           AND u.user_name = (SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name = 'ZvTableOwner')
    DO
        MESSAGE 'Collecting ', tableName, '...' TO CLIENT DEBUG ONLY;
        EXECUTE IMMEDIATE 'CREATE STATISTICS ON ' || {{ quoted('tableName') }};
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'LedgerfoldValidate: exception (SQLCODE=', SQLCODE, ', ', ERRORMSG(),
                ') in statistics_loop -- skipping statistics generation' TO CONSOLE;
END;
{%- endmacro %}

{% macro table_by_table(version) %}
{% set counts_errors = version >= (9, 6) %}
{% if counts_errors %}
ON EXCEPTION RESUME
{% endif %}
BEGIN
    DECLARE newLine  CHAR(2);
    DECLARE errCode  INTEGER;
    DECLARE errFound INTEGER;
    {% if counts_errors %}
    DECLARE bufLen   INTEGER;
    {% endif %}
    DECLARE errMsg   VARCHAR(512);
    DECLARE stmt     VARCHAR(600);
    {% if version >= (9, 4) %}
    DECLARE msgText  VARCHAR(1024);

    SET msgText = '';
    {% endif %}
    SET errFound = 0;
    {% if counts_errors %}
    SET newLine = char(10);
    -- The receiver's buffer holds 511 characters and a terminator.
    SET bufLen = 511;
    {% else %}
    SET newLine = char(13) + char(10);
    {% endif %}

    {% if version >= (25, 5) %}
    {{ refresh_statistics() | indent(4) }}

    {% endif %}
    FOR l1 AS c1 CURSOR FOR
        {% if version < (9, 4) %}
        SELECT table_name AS tName
          FROM systable
         WHERE table_type = 'BASE'
           AND creator = (SELECT user_id FROM sysuserperm WHERE user_name = 'ZVAdminGroup')
        {% else %}
        SELECT STRING({{ quoted('u.user_name') }}, '.', {{ quoted('t.table_name') }}) AS tName
          FROM systable t
          JOIN sysuserperm u ON t.creator = u.user_id
         WHERE t.table_type = 'BASE'
        {% endif %}
    DO
        {% if version >= (25, 5) %}
        MESSAGE 'Validating ', tName, '...' TO CLIENT DEBUG ONLY;
        {% endif %}
        SET stmt = 'VALIDATE TABLE ' || {{ quoted('tName') if version < (9, 4) else 'tName' }} || ' WITH EXPRESS CHECK';
        EXECUTE IMMEDIATE stmt;
        SET errCode = sqlcode;
        IF errCode <> 0 THEN
            SET errMsg = errormsg(errCode);
            {% if version < (9, 4) %}
            SET validationText = validationText || tName || ': ' || errMsg || newLine;
            {% else %}
            {% if counts_errors %}
            IF length(msgText || tName || ': ' || errMsg || newLine) <= bufLen THEN
            {% else %}
            IF length(msgText) < 511 THEN
            {% endif %}
                SET msgText = msgText || tName || ': ' || errMsg || newLine;
            END IF;
            {% endif %}
            SET errFound = {{ 'errFound + 1' if counts_errors else 1 }};
        END IF;
    END FOR;

    IF errFound = 0 THEN
        SET validationText = 'No error detected';
    {% if counts_errors %}
    ELSE
        SET validationText = 'Errors found: ' || errFound || ' : ' || newLine;
        SET validationText = validationText || Substring(msgText, 1, bufLen - length(validationText));
    {% elif version >= (9, 4) %}
    ELSE
        SET validationText = Substring(msgText, 1, 511);
    {% endif %}
    END IF;
{% if not counts_errors %}
{{ pass_errors_on }}
{% endif %}
END
{%- endmacro %}

{# The header as the file has always carried it, with a blank on either side of the parameter list. #}
{% set parameters = ' (OUT validationText long varchar) ' %}
{{ named_versions('LedgerfoldValidate', whole_database, [(0, 5), (0, 6)], parameters) }}
{{ named_versions('LedgerfoldValidate', table_by_table, [(9, 3), (9, 4), (9, 6), (25, 5)], parameters) }}
