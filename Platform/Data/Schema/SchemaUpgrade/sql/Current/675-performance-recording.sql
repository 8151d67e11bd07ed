{# Statements 675 to 681: how the application records a timing measurement. #}
{% from 'Macros/grants.sql' import grant_execute %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.performance_dict(IN param_event_name VARCHAR(2000))
RETURNS INTEGER
DETERMINISTIC
BEGIN
    DECLARE nameId INTEGER;

    SELECT performance_counter_event_name_id
      INTO nameId
      FROM ZVAdminGroup.perf_performance_counter_event_name
     WHERE name = param_event_name;
    IF nameId IS NULL THEN
        INSERT INTO ZVAdminGroup.perf_performance_counter_event_name (name) VALUES (param_event_name);
        SET nameId = @@identity;
    END IF;
    RETURN nameId;
END;
go
{{ grant_execute('performance_dict', 'ZVUserGroup') }}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.insert_performance_data(
    IN Param_event_name VARCHAR(2000),
    IN Param_username VARCHAR(200),
    IN Param_cpu_name VARCHAR(200),
    IN Param_zv_version VARCHAR(200),
    IN Param_event_time DATETIME,
    IN Param_host_time DATETIME,
    IN Param_metric_1 NUMERIC(20,6) DEFAULT NULL,
    IN Param_metric_2 NUMERIC(20,6) DEFAULT NULL)
BEGIN
    DECLARE eventId INTEGER;
    DECLARE machineId INTEGER;
    DECLARE versionId INTEGER;
    DECLARE userId INTEGER;
    DECLARE dataId INTEGER;

    SET eventId = ZVAdminGroup.performance_dict(Param_event_name);
    SET machineId = ZVAdminGroup.performance_dict(Param_cpu_name);
    SET versionId = ZVAdminGroup.performance_dict(Param_zv_version);
    SET userId = ZVAdminGroup.performance_dict(Param_username);

    -- Param_host_time is the client's clock now: its distance from the server's corrects the time of the event.
    INSERT INTO ZVAdminGroup.perf_performance_counter_data
        (event_name_id, user_id, machine_id, zv_version_id, event_time)
    VALUES (eventId, userId, machineId, versionId,
            ZVAdminGroup.dateadd64ms(ZVAdminGroup.datediff64ms(Param_host_time, CURRENT UTC TIMESTAMP),
                                     Param_event_time));
    SET dataId = @@identity;

    {% for type in [1, 2] %}
    IF Param_metric_{{ type }} IS NOT NULL THEN
        INSERT INTO ZVAdminGroup.perf_performance_counter_metric
            (performance_counter_data_id, metric_type, metric_value)
        VALUES (dataId, {{ type }}, Param_metric_{{ type }});
    END IF;
    {% endfor %}
END;
go
{{ grant_execute('insert_performance_data', 'ZVUserGroup') }}

{# The server's own millisecond arithmetic overflows beyond 24 days, so whole minutes are taken first. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.datediff64ms(IN starttime DATETIME, IN endtime DATETIME)
RETURNS BIGINT
BEGIN
    DECLARE wholeMinutes BIGINT;

    SET wholeMinutes = DATEDIFF(MINUTE, starttime, endtime);
    RETURN wholeMinutes * 60000 + DATEDIFF(MILLISECOND, DATEADD(MINUTE, wholeMinutes, starttime), endtime);
END;

CREATE OR REPLACE FUNCTION ZVAdminGroup.dateadd64ms(IN difference BIGINT, IN starttime DATETIME)
RETURNS DATETIME
BEGIN
    RETURN DATEADD(MILLISECOND, MOD(difference, 60000), DATEADD(MINUTE, difference / 60000, starttime));
END;
go
{{ grant_execute('datediff64ms', 'ZVUserGroup') }}
{{ grant_execute('dateadd64ms', 'ZVUserGroup') }}
