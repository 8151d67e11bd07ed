{# Statements 684 to 689: condensing old timing measurements into histograms.
   Buckets from 1 divide the values above zero logarithmically, 0 holds the other values, -1 the events without one. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% set insert_bucket %}
INSERT INTO ZVAdminGroup.perf_performance_aggr_detail
                (perf_performance_aggr_header_id, bucket_num, bucket_low, bucket_high, quantity)
{%- endset %}
{% set same_key =
    'event_name_id = eventId AND user_id = userId AND machine_id = machineId AND zv_version_id = versionId' %}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.AggregatePerfMetric(IN startDate DATE, IN endDate DATE, IN numBuckets SMALLINT)
BEGIN
    DECLARE headerId INTEGER;

    FOR histograms AS groupCursor CURSOR FOR
        SELECT d.event_name_id AS eventId,
               d.user_id AS userId,
               d.machine_id AS machineId,
               d.zv_version_id AS versionId,
               m.metric_type AS metricType,
               CASE WHEN m.metric_value > 0.0 THEN 1 END AS measurable,
               MIN(m.metric_value) AS lowest,
               MAX(m.metric_value) AS highest,
               COUNT(*) AS valueCount
          FROM ZVAdminGroup.perf_performance_counter_data AS d
          LEFT OUTER JOIN ZVAdminGroup.perf_performance_counter_metric AS m
            ON m.performance_counter_data_id = d.performance_counter_data_id
         WHERE d.event_time BETWEEN startDate AND endDate
         GROUP BY eventId, userId, machineId, versionId, metricType, measurable
         ORDER BY eventId, userId, machineId, versionId, metricType
        FOR READ ONLY
    DO
        BEGIN
            DECLARE header_exists EXCEPTION FOR SQLSTATE '23505';

            INSERT INTO ZVAdminGroup.perf_performance_aggr_header
                (metric_type, event_name_id, user_id, machine_id, zv_version_id, start_date, end_date)
            VALUES (ISNULL(metricType, 0), eventId, userId, machineId, versionId, startDate, endDate);
            SET headerId = @@identity;
        EXCEPTION
            -- Left by this key's other group, or by an earlier run.
            WHEN header_exists THEN
                SELECT perf_performance_aggr_header_id
                  INTO headerId
                  FROM ZVAdminGroup.perf_performance_aggr_header
                 WHERE {{ same_key }}
                   AND metric_type = ISNULL(metricType, 0)
                   AND start_date = startDate;
        END;

        IF measurable IS NULL THEN
            {{ insert_bucket }}
            VALUES (headerId, IF metricType IS NULL THEN -1 ELSE 0 ENDIF, lowest, highest, valueCount);
        ELSE
            {{ insert_bucket }}
            SELECT headerId,
                   v.bucket,
                   ZVAdminGroup.BucketHigh(lowest, highest, numBuckets, v.bucket - 1),
                   ZVAdminGroup.BucketHigh(lowest, highest, numBuckets, v.bucket),
                   COUNT(*)
              FROM (SELECT ZVAdminGroup.BucketNum(lowest, highest, numBuckets, m.metric_value) AS bucket
                      FROM ZVAdminGroup.perf_performance_counter_data AS d
                      JOIN ZVAdminGroup.perf_performance_counter_metric AS m
                        ON m.performance_counter_data_id = d.performance_counter_data_id
                     WHERE {{ same_key }}
                       AND d.event_time BETWEEN startDate AND endDate
                       AND m.metric_type = metricType
                       AND m.metric_value > 0.0) AS v
             GROUP BY v.bucket;
        END IF;
    END FOR;

    -- The metrics go with them, through their foreign key.
    DELETE FROM ZVAdminGroup.perf_performance_counter_data WHERE event_time BETWEEN startDate AND endDate;
END;
go
{{ grant_execute('AggregatePerfMetric', 'ZVAdminGroup', 'ZVUserGroup') }}

{# In floating point: a decimal quotient of two close bounds would round to 1, whose logarithm is 0. #}
{% macro decades(x) %}LOG10(CAST({{ x }} AS DOUBLE) / x_min){% endmacro %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.BucketHigh(
    IN x_min NUMERIC(20, 6),
    IN x_max NUMERIC(20, 6),
    IN num_buckets SMALLINT,
    IN i SMALLINT)
RETURNS NUMERIC(20, 6)
DETERMINISTIC
BEGIN
    IF i = 0 THEN
        RETURN GREATER(x_min, 0.0);
    ELSEIF i >= num_buckets THEN
        RETURN x_max;
    END IF;
    RETURN x_min * POWER(10.0, i * {{ decades('x_max') }} / num_buckets);
END;
go

CREATE OR REPLACE FUNCTION ZVAdminGroup.BucketNum(
    IN x_min NUMERIC(20, 6),
    IN x_max NUMERIC(20, 6),
    IN num_buckets SMALLINT,
    IN x NUMERIC(20, 6))
RETURNS SMALLINT
DETERMINISTIC
BEGIN
    IF x NOT BETWEEN x_min AND x_max THEN
        RETURN 0;
    ELSEIF x_max = x_min THEN
        RETURN 1;
    END IF;
    RETURN GREATER(1, CEILING({{ decades('x') }} / {{ decades('x_max') }} * num_buckets));
END;
go

CREATE EVENT ZVAdminGroup.AggregatePerformanceData
SCHEDULE AggregatePerformanceDataSchedule
    BETWEEN '00:01:00' AND '23:59:00' EVERY 1 HOURS
    ON ('Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday')
DISABLE
AT ALL
HANDLER
BEGIN
    IF CAST(EVENT_PARAMETER('NumActive') AS INTEGER) <= 1 THEN
        SET TEMPORARY OPTION priority = 'Low';
        FOR oldDays AS dayCursor INSENSITIVE CURSOR FOR
            SELECT DISTINCT CAST(event_time AS DATE) AS eventDate
              FROM ZVAdminGroup.perf_performance_counter_data
             WHERE DATEDIFF(DAY, event_time, CURRENT DATE) >= 60
             ORDER BY eventDate
        DO
            CALL ZVAdminGroup.AggregatePerfMetric(eventDate, DATEADD(DAY, 1, eventDate), 20);
        END FOR;
    END IF;
END;
go
