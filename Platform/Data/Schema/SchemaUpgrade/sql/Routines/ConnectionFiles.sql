{# The ND and DSN files, which lie beside the company file and tell other clients how to reach its server. #}
{% from 'Macros/routines.sql' import crlf %}
{% from 'Routines/ConnectionName.sql' import read_parameter %}

{# `guid`: whether the files name the database. #}
{% macro declare_server_properties(guid=true) %}
DECLARE fileName           VARCHAR(512);
{% if guid %}
DECLARE fileConnectionGuid VARCHAR(1024);
{% endif %}
DECLARE engineName         VARCHAR(512);
DECLARE isNetworkServer    VARCHAR(4);
{%- endmacro %}

{% macro read_server_properties(guid=true) %}
SET fileName = db_property('File');
{% if guid %}
SET fileConnectionGuid = db_property('Name');
{% endif %}
SET engineName = property('Name');
SET isNetworkServer = property('IsNetworkServer');
{%- endmacro %}

{% macro check_address_and_port(default_port) %}
-- The client chooses both. Anything but a host and a number could add lines, so it counts as not given.
IF REPLACE(serverIPAddress, '-', '') LIKE '%[^0-9A-Za-z._:%]%' THEN
    SET serverIPAddress = NULL;
END IF;
IF LENGTH(portValue) = 0 OR portValue LIKE '%[^0-9]%' THEN
    SET portValue = {{ default_port }};
END IF;
{%- endmacro %}

{% macro read_address_and_port() %}
SET portValue = '10190';
{{ read_parameter('portValue') }}
{{ read_parameter('serverIPAddress') }}
{{ check_address_and_port("'10190'") }}
{%- endmacro %}

{# The three comment lines that head a file, as arguments of STRING. #}
{% macro warning_lines(opening, conjunction='IF') %}
'{{ opening }}This is Ledgerfold configuration File. It exists while users are connected', {{ crlf }},
'// to a company file. Do not delete this file yourself. Ledgerfold may not', {{ crlf }},
'// operate correctly {{ conjunction }} you manually delete this file.', {{ crlf }},
{%- endmacro %}

{% macro nd_text(version, network) %}
STRING(
    {% if version >= (1, 6) %}
    {{ warning_lines('// ' if version < (37, 3) else '//', 'if' if version < (22, 1) else 'IF') | indent(4) }}
    {% endif %}
    '[NetConnect]', {{ crlf }},
    {% if network %}
    'ServerIp=', serverIPAddress, {{ crlf }},
    {% endif %}
    'EngineName=', engineName, {{ crlf }},
    {% if network %}
    'ServerPort=', portValue, {{ crlf }},
    {% endif %}
    'FilePath=', fileName, {{ crlf }}
    {%- if version >= (1, 6) %},
    'ServerMode={{ 1 if network else 2 }}', {{ crlf }},
    'FileConnectionGuid=', fileConnectionGuid, {{ crlf }}
    {%- endif %})
{%- endmacro %}

{% macro dsn_text(version, network) %}
STRING(
    {% if version < (50, 6) %}
    '// This is Database Source Name File for ODBC connection to a company file.', {{ crlf }},
    '// Do not delete this file yourself. ODBC connection may not', {{ crlf }},
    '// operate correctly IF you manually delete this file.', {{ crlf }},
    '[ODBC]', {{ crlf }},
    'DRIVER=', driverName, {{ crlf }},
    {% else %}
    {{ warning_lines('// ' if network else '//') | indent(4) }}
    '[ODBC]', {{ crlf }},
    'DRIVER=ZV SQL Anywhere', {{ crlf }},
    {% endif %}
    'Compress=NO', {{ crlf }},
    'DisableMultiRowFetch=NO', {{ crlf }},
    'Debug=NO', {{ crlf }},
    'Integrated=NO', {{ crlf }},
    'AutoStop=NO', {{ crlf }},
    {% if network %}
    'CommLinks=TCPIP{HOST=', serverIPAddress, ':', portValue, '}', {{ crlf }},
    {% endif %}
    'ServerName=', engineName, {{ crlf }},
    {% if version < (55, 2) %}
    'DatabaseFile=', fileName, {{ crlf }},
    {% endif %}
    'DatabaseName=', fileConnectionGuid, {{ crlf }})
{%- endmacro %}

{# The body of a procedure that writes `text` for the connection whose parameters its caller has parsed. #}
{% macro file_writer(version, text, extension, names_driver=false) %}
BEGIN
    {{ declare_server_properties() | indent(4) }}
    DECLARE serverIPAddress    VARCHAR(255);
    DECLARE portValue          VARCHAR(10);
    DECLARE targetName         VARCHAR(516);
    {% if names_driver %}
    DECLARE driverName         VARCHAR(30);

    SET driverName = LEFT(STRING(property('ProductName'), ' ', LEFT(property('ProductVersion'), 2)), 30);
    {% endif %}

    {{ read_server_properties() | indent(4) }}
    {{ read_address_and_port() | indent(4) }}

    SET targetName = STRING(fileName, '{{ extension }}');
    IF UPPER(isNetworkServer) = 'YES' THEN
        UNLOAD SELECT {{ text(version, true) | indent(8) }}
        TO targetName ESCAPES OFF QUOTES OFF;
    ELSE
        UNLOAD SELECT {{ text(version, false) | indent(8) }}
        TO targetName ESCAPES OFF QUOTES OFF;
    END IF;
END
{%- endmacro %}

{% macro generate_dsn_file(version) %}
{{ file_writer(version, dsn_text, '.DSN', names_driver=version < (50, 6)) }}
{%- endmacro %}

-- name: kGenerateNDFileCmd
()
{{ file_writer((37, 3), nd_text, '.ND') }}
go
