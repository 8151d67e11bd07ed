{# LoginProc, which the server runs for each new connection. It keeps one record for each user who works in the file,
   and refuses a user's second instance and a second user of a file in single-user mode. Its main changes:
     0.6   writes the ND file                   22.1  leaves the connection name to the parsers
     1.6   ... for a personal server too        30.1  records the licence, sets snapshot isolation
     4.0   clears the user's own stale record   37.3  leaves the ND file to GenerateNDFileCmd
     5.0   writes through UNLOAD                50.3  has the DSN file written as well #}
{% from 'Macros/routines.sql' import log_exception, named_versions, unload_by_statement %}
{% from 'Routines/ConnectionFiles.sql' import check_address_and_port, declare_server_properties, nd_text,
                                              read_server_properties %}
{% from 'Routines/ConnectionName.sql' import declare_connection_parameters, read_parameter %}

{% set client_fields = ['ipAddress', 'majorVer', 'minorVer', 'releaseLvl', 'releaseNum'] %}

{% macro default_port(version) -%}
{{ 'NULL' if version < (0, 8) else "'10160'" if version < (22, 3) else "'10190'" }}
{%- endmacro %}

{# Moves over one field of the connection name: searchPos1 is its opening backslash. #}
{% macro next_field(variable=none) %}
SET searchPos2 = LOCATE(connName, '\\', searchPos1 + 1);
{% if variable %}
SET {{ variable }} = SUBSTRING(connName, searchPos1 + 1, searchPos2 - (searchPos1 + 1));
{% endif %}
SET searchPos1 = searchPos2;
{%- endmacro %}

{# Fields after any of which the name may end. #}
{% macro optional_fields(variables) %}
{% set cast = 'CAST(%s AS INTEGER)' if variables[0] == 'openMode' else '%s' %}
SET searchPos2 = LOCATE(connName, '\\', searchPos1 + 1);
IF searchPos2 > 0 THEN
    SET {{ variables[0] }} = {{ cast % 'SUBSTRING(connName, searchPos1 + 1, searchPos2 - (searchPos1 + 1))' }};
    {% if variables[1:] %}
    SET searchPos1 = searchPos2;
    {{ optional_fields(variables[1:]) | indent(4) }}
    {% endif %}
ELSE
    SET {{ variables[0] }} = {{ cast % 'SUBSTRING(connName, searchPos1 + 1)' }};
END IF;
{%- endmacro %}

{% macro parse_name(version) %}
{% for variable in client_fields + [none] * 4 %}
{{ next_field(variable) }}
{% endfor %}
{% if version < (0, 6) %}
SET openMode = CAST(SUBSTRING(connName, searchPos1 + 1) AS INTEGER);
{%- elif version < (0, 8) %}
{{ optional_fields(['openMode', 'portValue']) }}
SET serverIPAddress = ipAddress;
{%- else %}
{{ optional_fields(['openMode', 'portValue', 'serverIPAddress']) }}
{%- endif %}
{% endmacro %}

{% macro read_parameters(version) %}
{% for name in client_fields + (['installNum', 'customerNum'] if version >= (30, 1) else [])
                             + (['portValue', 'serverIPAddress'] if version < (37, 3) else []) %}
{{ read_parameter(name) }}
{% endfor %}
{{ read_parameter('openMode', 'CAST(parameter_value AS INTEGER)') }}
{%- endmacro %}

{% macro write_nd_file(version) %}
{{ check_address_and_port(default_port(version)) }}
{% if version < (1, 6) %}
IF isNetworkServer = yesTag{{ ' AND openMode = 1' if version >= (0, 7) else '' }} THEN
    SET outPutStr = {{ nd_text(version, true) | indent(4) }};
    CALL xp_write_file(ndFileName, outPutStr);
END IF;
{%- else %}
IF UPPER(isNetworkServer) = yesTag THEN
    SET outPutStr = {{ nd_text(version, true) | indent(4) }};
ELSE
    SET outPutStr = {{ nd_text(version, false) | indent(4) }};
END IF;
{% if version < (5, 0) %}
CALL xp_write_file(ndFileName, outPutStr);
{%- else %}
{{ unload_by_statement('outPutStr', 'ndFileName') }}
{%- endif %}
{%- endif %}
{% endmacro %}

{% macro read_setting(variable, name) -%}
SELECT CAST(sysinfo_value AS INTEGER) INTO {{ variable }} FROM cf_sysinfo WHERE sysinfo_name = '{{ name }}';
{%- endmacro %}

{% macro insert_login_record(version) %}
INSERT INTO abmc_current_users (
    user_name, conn_ip_address, process_id, connection_pool, id, lock_userid,
    zv_major_version, zv_minor_version, zv_release_level, zv_release_number,
    {{ 'product_no_str, license_no_str, ' if version >= (30, 1) else '' }}db_created_tms, db_modified_tms)
VALUES (
    connection_property('userid'), ipAddress, processID, connection_property('Name'), connection_property('Number'), 0,
    majorVer, minorVer, releaseLvl, releaseNum,
    {{ 'installNum, customerNum, ' if version >= (30, 1) else '' }}CURRENT UTC TIMESTAMP, CURRENT UTC TIMESTAMP);
{%- endmacro %}

{% macro connection_limit(version) -%}
{{ 'context' if version < (7, 0) else 'maxActiveConCnt' }}
{%- endmacro %}

{# Decides on a connection whose name has been read, and leaves the verdict in signalFailure. #}
{% macro admit(version) %}
SET processID = '';
SET searchPos1 = LOCATE(appInfo, 'PID=');
IF searchPos1 > 0 THEN
    SET searchPos2 = LOCATE(appInfo || ';', ';', searchPos1);
    SET processID = SUBSTRING(appInfo, searchPos1 + 4, searchPos2 - (searchPos1 + 4));
END IF;

CALL SetDBSemaphore(msgPre);

-- Records and locks that no live connection backs go first.
FOR l1 AS c1 CURSOR FOR SELECT user_name AS aUser FROM abmc_current_users DO
    {% if version < (4, 0) %}
    CALL ClearUser(msgPre, aUser, logLockData);
    {% else %}
    -- The connection that is logging in is live already.
    IF aUser = thisUser THEN
        SET {{ connection_limit(version) }} = 1;
    ELSE
        SET {{ connection_limit(version) }} = 0;
    END IF;
    CALL ClearUser(msgPre, aUser, {{ connection_limit(version) }}, logLockData);
    {% endif %}
END FOR;
CALL RemoveOrphanLocks(msgPre, logLockData);

SELECT COUNT(*) INTO currUserCount FROM abmc_current_users;
IF currUserCount = 0 THEN
    UPDATE cf_sysinfo SET sysinfo_value='-1' WHERE sysinfo_name='CurrentUserCount';
    UPDATE cf_sysinfo SET sysinfo_value=2 WHERE sysinfo_name='DBUserMode';
    {% if version < (30, 1) %}
    UPDATE data_state SET state=1;
    {% endif %}
    SET numRows = 0;
    {% if version >= (37, 3) %}
    CALL GenerateNDFileCmd();
    {% elif version >= (0, 6) %}
    {{ write_nd_file(version) | indent(4) }}
    {% endif %}
    {% if version >= (50, 3) %}
    CALL GenerateDSNFileCmd();
    {% endif %}
ELSE
    SELECT FIRST user_name, conn_ip_address, process_id
      INTO tableUser, tableIPAddress, tableProcessID
      FROM abmc_current_users
     WHERE user_name = thisUser;
    SET numRows = @@rowcount;
END IF;

IF numRows = 1 THEN
    IF ipAddress <> tableIPAddress OR processID <> tableProcessID THEN
        SET signalFailure = 1;
        {% if version >= (0, 17) %}
        {{ read_setting('dbUserCount', 'UserCount') }}
        {{ read_setting('dbFileMode', 'DBUserMode') }}
        IF dbFileMode = 0 AND dbUserCount = 1 THEN
            SET signalFailure = 2;
        END IF;
        {% endif %}
    ELSE
        SET addingConn = 1;
    END IF;
ELSE
    {{ read_setting('dbFileMode', 'DBUserMode') }}
    MESSAGE msgPre, 'Users logged in: ', currUserCount, ', effective file mode: ', dbFileMode, ' (SU=0, MU, NoMode)';
    SAVEPOINT LoginProc;
    SET saveptDone = 1;
    IF currUserCount > 0 AND dbFileMode = 0 THEN
        SET signalFailure = 2;
    ELSE
        {{ insert_login_record(version) | indent(8) }}
        IF currUserCount = 0 THEN
            UPDATE cf_sysinfo SET sysinfo_value=openMode WHERE sysinfo_name='DBUserMode';
        ELSEIF dbFileMode = 1 AND openMode = 0 THEN
            SET loginStatus = 1;
        END IF;
    END IF;

    -- A commit ends the savepoint: releasing it afterwards would hide the reason for a refusal.
    SET saveptDone = 0;
    {% if version >= (30, 1) %}
    IF currUserCount = 0 AND openMode = 0 THEN
        SET OPTION PUBLIC.allow_snapshot_isolation = 'Off';
    ELSEIF currUserCount = 0 THEN
        SET OPTION PUBLIC.allow_snapshot_isolation = 'On';
    END IF;
    {% endif %}
    COMMIT;
END IF;

CALL ReleaseDBSemaphore(msgPre);
{%- endmacro %}

{% macro login_proc(version) %}
{% set uses_parsers = version >= (22, 1) %}
{% set writes_nd_file = (0, 6) <= version < (37, 3) %}
{% set number = 'connection_number' if version < (0, 9) else 'connNum' %}
{% set of_connection = ', connection_number' if version < (0, 9) else '' %}
{% set properties = ['name', 'appinfo', 'userid'] if version < (0, 6) else ['Name', 'Appinfo', 'Userid'] %}
{% set names_database = version >= (1, 6) %}
BEGIN
    DECLARE {{ '%-18s' % number }} INT;
    DECLARE connName           CHAR(4096);
    DECLARE connNameLen        INT;
    DECLARE appInfo            CHAR(4096);
    DECLARE thisUser           CHAR(128);
    DECLARE displayUsr         VARCHAR(128);
    DECLARE searchPos1         INT;
    DECLARE searchPos2         INT;
    DECLARE ipAddress          CHAR(64);
    DECLARE majorVer           CHAR(64);
    DECLARE minorVer           CHAR(64);
    DECLARE releaseLvl         CHAR(64);
    DECLARE releaseNum         CHAR(64);
    {% if version >= (30, 1) %}
    DECLARE installNum         CHAR(256);
    DECLARE customerNum        CHAR(256);
    {% endif %}
    DECLARE openMode           INT;
    DECLARE processID          CHAR(64);
    DECLARE tableUser          CHAR(128);
    DECLARE tableIPAddress     CHAR(64);
    DECLARE tableProcessID     CHAR(64);
    {% if writes_nd_file %}
    DECLARE portValue          VARCHAR(10);
    DECLARE serverIPAddress    CHAR(64);
    {{ declare_server_properties(names_database) | indent(4) }}
    DECLARE yesTag             VARCHAR(4);
    DECLARE ndFileName         VARCHAR(512);
    DECLARE outPutStr          VARCHAR({{ 1024 if version < (5, 0) else 4096 }});
    {% endif %}
    DECLARE msgPre             CHAR(5);
    DECLARE logLockData        INT;
    {% if version >= (4, 0) %}
    DECLARE {{ '%-18s' % connection_limit(version) }} INT;
    {% endif %}
    DECLARE currUserCount      INT;
    DECLARE numRows            INT;
    DECLARE dbFileMode         INT;
    {% if version >= (0, 17) %}
    DECLARE dbUserCount        INT;
    {% endif %}
    DECLARE signalFailure      INT;
    DECLARE addingConn         INT;
    DECLARE saveptDone         INT;
    {% if uses_parsers %}
    {{ declare_connection_parameters() | indent(4) }}
    {% endif %}

    -- For the client: 0 success, 1 admitted in multi-user mode though single-user mode was asked for, -1 failure.
    CREATE VARIABLE loginStatus int;
    SET loginStatus = 0;
    SET addingConn = 0;
    SET signalFailure = 0;
    SET saveptDone = 0;
    SET msgPre = 'LIN: ';
    logLockData = call LogLockDataFlag();

    SET {{ number }} = connection_property('Number');
    SET connName = connection_property('{{ properties[0] }}'{{ of_connection }});
    SET appInfo = connection_property('{{ properties[1] }}'{{ of_connection }});
    SET thisUser = connection_property('{{ properties[2] }}'{{ of_connection }});
    SET connNameLen = LENGTH(connName);
    {% if writes_nd_file %}
    {{ read_server_properties(names_database) | indent(4) }}
    SET yesTag = 'YES';
    SET portValue = {{ default_port(version) }};
    {% if version < (1, 6) %}
    SET ndFileName = STRING(LEFT(fileName, LOCATE(fileName, '.', -1)), 'ND');
    {% else %}
    SET ndFileName = STRING(fileName, '.ND');
    {% endif %}
    {% endif %}

    SET displayUsr = thisUser;
    {% if version < (0, 6) %}
    CALL DecodeUserName(msgPre, displayUsr);
    {% endif %}
    MESSAGE msgPre, 'Login for ', displayUsr, ' on connId ', {{ number }};

    IF connNameLen > 0 THEN
        {% if not uses_parsers %}
        SET searchPos1 = LOCATE(connName, '\\');
        IF searchPos1 <> 0 THEN
            {{ parse_name(version) | indent(12) }}

            {{ admit(version) | indent(12) }}
        END IF;
        {% else %}
        IF SUBSTRING(connName, connNameLen, 1) <> '>' THEN
            CALL LoginProcConNameParserVersion1(connName);
        ELSE
            CALL LoginProcConNameParserVersion2(connName);
        END IF;
        {% if version < (22, 3) %}
        {{ read_parameters(version) | indent(8) }}

        {{ admit(version) | indent(8) }}
        {% else %}
        IF EXISTS (SELECT 1 FROM connection_name_temp_table) THEN
            {{ read_parameters(version) | indent(12) }}

            {{ admit(version) | indent(12) }}
        END IF;
        {% endif %}
        {% endif %}
    END IF;

    IF signalFailure = 1 THEN
        MESSAGE msgPre, 'Error: User already logged in from another instance of Ledgerfold.';
        RAISERROR 99000 'User already logged in from another instance of Ledgerfold.';
    ELSEIF signalFailure = 2 THEN
        MESSAGE msgPre, 'Error: File is open in SU mode and someone is already logged in.';
        RAISERROR 99001 'File is open in SU mode and someone is already logged in.';
    ELSEIF searchPos1 > 0 THEN
        IF loginStatus = 1 THEN
            MESSAGE msgPre, 'Started conn pool with file mode changed to: ', dbFileMode, ' (SU=0, MU, NoMode)';
        ELSEIF addingConn = 1 THEN
            MESSAGE msgPre, 'Conn pool extended.';
        ELSE
            MESSAGE msgPre, 'Started conn pool with file mode: ', openMode, ' (SU=0, MU, NoMode)';
        END IF;
    END IF;
EXCEPTION
    WHEN OTHERS THEN
        {{ log_exception('Login') }}
        IF saveptDone = 1 THEN
            RELEASE SAVEPOINT LoginProc;
        END IF;
        {% if uses_parsers %}
        CALL ReleaseDBSemaphore(msgPre);
        {% endif %}
        SET loginStatus = -1;
        RESIGNAL;
END
{%- endmacro %}

{{ named_versions('LoginProc', login_proc, parameters='() ', versions=[
    (0, 4), (0, 6), (0, 7), (0, 8), (0, 9), (0, 17), (1, 6), (1, 7), (4, 0), (5, 0), (6, 0), (7, 0), (9, 1),
    (22, 1), (22, 3), (30, 1), (37, 3)]) }}
