{# GetFileMetaData, the login procedure of metadata_user: it writes the metadata file beside the company file and then
   refuses the connection. The host takes the administrator's keys from that file, so they are written as stored. #}
{% from 'Macros/routines.sql' import crlf, log_exception, named_versions, unload_by_statement %}

{# The lines of the file in their order: variable, its width, first version, label, and where the value comes from. #}
{% set lines = [
    ('dbVersion',              60,   (0, 8),    'DBVersion',                  'setting'),
    ('dbMajorVersion',         30,   (0, 8),    'DBMajorVersion',             'setting'),
    ('dbReleaseNumber',        30,   (0, 8),    'DBReleaseNumber',            'setting'),
    ('dbFlavorNumber',         30,   (0, 8),    'DBFlavorNumber',             'setting'),
    ('dbAdminName',            256,  (0, 8),    'Name',                       'administrator'),
    ('dbAdminKey',             1064, (0, 8),    'Key',                        'administrator'),
    ('dbUserCount',            60,   (0, 8),    'UserCount',                  'setting'),
    ('dbFileMode',             60,   (0, 8),    'FileMode',                   'setting'),
    ('cfName',                 256,  (0, 8),    'CompanyFileName',            'setting'),
    ('schemaVersion',          64,   (0, 8),    'DBZVSchemaVersion',          'setting'),
    ('incSchemaVer',           64,   (0, 8),    'DBIncrementalSchemaVersion', 'setting'),
    ('userList',               8192, (0, 8),    'List',                       'users'),
    ('dbType',                 64,   (0, 16),   'DBType',                     'constant'),
    ('fileIsSample',           30,   (0, 16),   'FileIsSample',               'setting'),
    ('dbChallengeText',        273,  (21, 2),   'ChallengeText',              'administrator'),
    ('fileGuidNumber',         256,  (39, 4),   'FileGUIDNumber',             'setting'),
    ('dataSyncComplete',       60,   (39, 5),   'IsDataSyncSetupComplete',    'setting'),
    ('sharedBooksGuid',        320,  (146, 25), 'SharedBooksGuid',            'setting'),
    ('sharedBooksOffline',     320,  (146, 25), 'SharedBooksOffline',         'setting'),
    ('sharedBooksFileVersion', 320,  (146, 25), 'SharedBooksFileVersion',     'setting'),
    ('smUserCount',            320,  (146, 25), 'SMUserCount',                'setting'),
    ('rememberMe',             320,  (146, 25), 'ZVRememberMe',               'setting'),
    ('sboAdminKey',            1064, (146, 25), 'SBOAdminKey',                'key'),
    ('accountantAdminKey',     1064, (146, 25), 'AccountantAdminKey',         'key'),
    ('backupAdminKey',         1064, (146, 25), 'BackupAdminKey',             'key'),
] %}

{% macro line(label, value, opens_file=false) -%}
STRING({{ "'[METADATA]', " ~ crlf ~ ', ' if opens_file else '' }}'{{ label }}=', {{ value }}, {{ crlf }})
{%- endmacro %}

{% macro read_suffix(version) %}
{% set traces = version < (0, 9) %}
SET appInfo = connection_property('appinfo');
{% if traces %}
MESSAGE 'Appinfo:', appInfo;
{% endif %}
SET searchPos1 = LOCATE(appInfo, 'APPINFO=');
IF searchPos1 > 0 THEN
    SET appInfoVal = Substring(appInfo, searchPos1 + 8);
END IF;

-- A suffix in the connection's name wins.
{% if traces %}
SET connection_number = connection_property('Number');
SET appInfo = connection_property('Name',connection_number);
MESSAGE 'Appinfo new way:', appInfo;
{% else %}
SET appInfo = connection_property('Name');
{% endif %}
SET searchPos1 = LOCATE(appInfo, '\\');
IF searchPos1 > 0 THEN
    SET searchPos2 = LOCATE(appInfo, '\\', searchPos1 + 1);
    IF searchPos2 > 0 THEN
        SET appInfoVal = Substring(appInfo, searchPos1 + 1,searchPos2-(searchPos1 + 1));
    ELSE
        SET appInfoVal = Substring(appInfo, searchPos1 + 1);
    END IF;
    {% if traces %}
    MESSAGE 'Appinfoval:', appInfoVal;
    {% endif %}
END IF;
{%- endmacro %}

{% macro check_suffix() %}
-- The client chooses the suffix: it must not lead to the company file, a file of the server's or another folder.
BEGIN
    DECLARE effective LONG VARCHAR;
    DECLARE target    LONG VARCHAR;
    DECLARE logName   LONG VARCHAR;
    DECLARE refused   INT;

    SET refused = 0;
    SET effective = ISNULL(appInfoVal, '');
    SET searchPos1 = LENGTH(effective);
    WHILE searchPos1 > 0 LOOP
        SET searchPos2 = ASCII(SUBSTRING(effective, searchPos1, 1));
        IF searchPos2 < 32 OR searchPos2 IN (127, ASCII('/'), ASCII('\\'), ASCII(':')) THEN
            SET refused = 1;
        END IF;
        SET searchPos1 = searchPos1 - 1;
    END LOOP;

    -- Windows drops the dots and blanks at the end of a file's name.
    WHILE LENGTH(effective) > 0 AND RIGHT(effective, 1) IN ('.', ' ') LOOP
        SET effective = LEFT(effective, LENGTH(effective) - 1);
    END LOOP;
    SET target = UPPER(REPLACE(STRING('/', db_property('File'), effective), '\\', '/'));
    SET logName = UPPER(REPLACE(STRING('/', db_property('LogName')), '\\', '/'));

    IF refused = 1
       OR LENGTH(effective) = 0
       OR LOCATE(appInfoVal, '..') > 0
       OR UPPER(effective) IN ('.ND', '.DSN')
       OR SUBSTRING(target, LOCATE(target, '/', -1)) = SUBSTRING(logName, LOCATE(logName, '/', -1))
       OR BYTE_LENGTH(appInfoVal) > 64
       OR BYTE_LENGTH(STRING(db_property('File'), appInfoVal)) > 256 THEN
        MESSAGE msgPre, 'Error: Invalid name for the metadata file.';
        SIGNAL INVALID_LOGON;
    END IF;
END;
{%- endmacro %}

{% macro listed_users(version) %}
{% if version >= (50, 1) %}
SELECT member_name AS userName
  FROM sys.sysgroups
 WHERE group_name = 'ZVUserGroup'
{% else %}
SELECT user_name AS userName
  FROM sys.sysuserperm
 WHERE user_group='N'{{ " and user_name != 'metadata_user'" if version >= (0, 9) else '' }}
{% if version >= (37, 3) %}
   AND user_name NOT LIKE 'SyncMgr%'
{% endif %}
{% if version >= (37, 4) %}
   AND user_name != 'archive_login'
{% endif %}
{% endif %}
{% endmacro %}

{% macro get_file_metadata(version) %}
{% set text = 'CHAR' if version < (0, 16) else 'VARCHAR' %}
{% set unloads = version >= (5, 0) %}
{% set total_width = 2048 if not unloads else 4096 if version < (9, 2) else 12288 if version < (146, 25) else 32767 %}
{% set own_lines = lines | selectattr(2, 'le', version) | list %}
{% set narrower = {'dbAdminKey': 512 if version < (27, 0) else none, 'userList': 1024 if version < (9, 2) else none} %}
BEGIN
    {% for variable, width, _, _, _ in own_lines %}
    DECLARE {{ '%-22s' % variable }} {{ text }}({{ narrower.get(variable) or width }});
    {% endfor %}
    DECLARE dbName                 {{ text }}(256);
    DECLARE outPutString           {{ text }}({{ total_width }});
    DECLARE msgPre                 {{ text }}(5);
    DECLARE appInfo                {{ text }}(4096);
    DECLARE appInfoVal             {{ text }}(4096);
    DECLARE searchPos1             INT;
    DECLARE searchPos2             INT;
    {% if version < (0, 9) %}
    DECLARE connection_number      INT;
    {% endif %}
    {% if not unloads %}
    DECLARE ret                    INT;
    {% endif %}
    DECLARE INVALID_LOGON EXCEPTION FOR SQLSTATE '28000';

    SET msgPre = 'MTA: ';
    {{ read_suffix(version) | indent(4) }}

    {{ check_suffix() | indent(4) }}
    SET dbName = String(db_property('File'), appInfoVal);

    -- A missing row leaves its whole line out.
    {% for variable, _, _, label, source in own_lines %}
    {% if source == 'setting' %}
    SELECT {{ line(label, 'sysinfo_value', opens_file=loop.first) }} INTO {{ variable }}
      FROM CF_SYSINFO WHERE SYSINFO_NAME = '{{ 'DBUserMode' if label == 'FileMode' else label }}';
    {% elif source == 'constant' %}
    SET {{ variable }} = STRING('DBType=LedgerfoldCompanyFileDB', {{ crlf }});
    {% elif source == 'key' %}
    SELECT FIRST {{ line(label, 'admin_key') }} INTO {{ variable }}
      FROM abmc_admin_keys WHERE ISNULL(admin_keytype, '') IN ('{{ label | replace('AdminKey', '') }}', '')
     ORDER BY admin_keytype DESC;
    {% endif %}
    {% endfor %}
    {% if version < (0, 9) %}
    SELECT {{ line('Name', 'admin_name') }} INTO dbAdminName FROM ABMC_TSAFE;
    SELECT {{ line('Key', 'admin_key') }} INTO dbAdminKey
    {% elif version < (21, 2) %}
    SELECT {{ line('Name', 'admin_name') }},
           {{ line('Key', 'admin_key') }}
      INTO dbAdminName, dbAdminKey
    {% else %}
    SELECT {{ line('Name', 'admin_name') }},
           {{ line('Key', 'admin_key') }},
           {{ line('ChallengeText', 'challenge_text') }}
      INTO dbAdminName, dbAdminKey, dbChallengeText
    {% endif %}
      FROM ABMC_TSAFE;
    FOR l1 AS c1 CURSOR FOR
        {{ listed_users(version) | trim | indent(8) }}
    DO
        {% if version < (0, 9) %}
        SET userList = STRING(userList, userName);
        SET userList = STRING(userList, CHAR(59));
        {% else %}
        SET userList = STRING(userList, userName, CHAR(59));
        {% endif %}
    END FOR;

    SET outPutString = STRING(
        {% for variable, _, _, label, source in own_lines %}
        {{ line(label, variable) if source == 'users' else variable }}{{ '' if loop.last else ',' }}
        {% endfor %}
    );
    {% if version < (0, 16) %}
    SET outPutString = STRING(outPutString, 'DBType=LedgerfoldCompanyFileDB');
    {% endif %}
    {% if unloads %}
    {{ unload_by_statement('outPutString', 'dbName') | indent(4) }}
    {% else %}
    ret = call xp_write_file(dbName, outPutString);
    IF ret <> 0 THEN
        MESSAGE msgPre, 'Error occurred when writing MTA file';
    END IF;
    {% endif %}

    SIGNAL INVALID_LOGON;
EXCEPTION
    WHEN INVALID_LOGON THEN
        MESSAGE msgPre, 'Connection terminated';
        RESIGNAL;
    WHEN OTHERS THEN
        {{ log_exception('GetFileMetaData') }}
        {% if version < (8, 0) %}
        RAISERROR 99005 'Exception occurred in GetFileMetaData.';
        {% else %}
        RESIGNAL INVALID_LOGON;
        {% endif %}
END
{%- endmacro %}

{{ named_versions('GetFileMetaData', get_file_metadata, parameters='() ', versions=[
    (0, 8), (0, 9), (0, 16), (5, 0), (6, 0), (8, 0), (9, 2), (21, 2), (26, 9), (27, 0), (37, 3), (37, 4), (39, 4),
    (39, 5)]) }}
