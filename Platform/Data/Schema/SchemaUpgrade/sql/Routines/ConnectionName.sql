{# The parsers that turn a connection's name into rows of their caller's connection_name_temp_table. #}

{# Not transactional, so that a commit between the parser and a reader does not empty it. #}
{% macro declare_connection_parameters() %}
DECLARE LOCAL TEMPORARY TABLE connection_name_temp_table (
    parameter_name  VARCHAR(255),
    parameter_value VARCHAR(255)
) NOT TRANSACTIONAL;
{%- endmacro %}

{# Into the variable of the same name, which a missing parameter leaves as it is. #}
{% macro read_parameter(name, value='parameter_value') -%}
SELECT {{ value }} INTO {{ name }} FROM connection_name_temp_table WHERE parameter_name = '{{ name }}';
{%- endmacro %}

-- name: kLoginProcConNameParserVersion1
(connName VARCHAR(4096))
BEGIN
    DECLARE fieldCount INT;
    DECLARE fieldNames VARCHAR(255);

    -- A backslash opens each field. Clients send either twelve fields or eight; the last two are optional in both.
    SET fieldCount = LENGTH(connName) - LENGTH(REPLACE(connName, '\\', ''));
    IF fieldCount > 0 THEN
        SET fieldNames = 'ipAddress,majorVer,minorVer,releaseLvl,releaseNum,';
        IF fieldCount >= 10 THEN
            SET fieldNames = fieldNames || 'installNum,customerNum,maxUsers,isSdkLogin,';
        END IF;
        SET fieldNames = fieldNames || 'openMode,portValue,serverIPAddress';

        INSERT INTO connection_name_temp_table (parameter_name, parameter_value)
        SELECT n.row_value, f.row_value
          FROM sa_split_list(fieldNames, ',') n
          JOIN sa_split_list(connName, '\\') f ON f.line_num = n.line_num + 1;
    END IF;
END
go

-- name: kLoginProcConNameParserVersion2
(connName VARCHAR(4096))
BEGIN
    INSERT INTO connection_name_temp_table (parameter_name, parameter_value)
    SELECT parameter_name, parameter_value
      FROM OPENXML(connName, '/zvConnectionParameters/parameter')
           WITH (parameter_name VARCHAR(255) '@name', parameter_value VARCHAR(255) '@value');
END
go
