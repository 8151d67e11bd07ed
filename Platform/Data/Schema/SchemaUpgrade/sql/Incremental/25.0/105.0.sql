{# Performance counters: each name stored once, keys throughout, and any number of metrics to a measurement. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

{% set references = ['user_id', 'machine_id', 'event_name_id', 'zv_version_id'] %}

{# Also clears away whatever the new keys would refuse: counters must not keep a company's books from upgrading. #}
BEGIN
    -- Both tables are dropped implicitly at the end of the block.
    DECLARE LOCAL TEMPORARY TABLE dup_id (from_id INT UNIQUE, to_id INT);
    DECLARE LOCAL TEMPORARY TABLE kept_header (header_id INT PRIMARY KEY);

    INSERT INTO dup_id
    SELECT d1.performance_counter_event_name_id, d2.to_id
      FROM perf_performance_counter_event_name AS d1
      JOIN (SELECT name, MIN(performance_counter_event_name_id) AS to_id
              FROM perf_performance_counter_event_name
             GROUP BY name
            HAVING COUNT(1) > 1) AS d2
        ON d1.name = d2.name AND d1.performance_counter_event_name_id <> d2.to_id;

    IF @@ROWCOUNT > 0 THEN
        {# Of the headers that folding would make equal, the oldest stays. #}
        INSERT INTO kept_header
        SELECT MIN(h.perf_performance_aggr_header_id)
          FROM perf_performance_aggr_header AS h
        {% for column in references %}
          LEFT JOIN dup_id AS d{{ loop.index }} ON d{{ loop.index }}.from_id = h.{{ column }}
        {% endfor %}
         GROUP BY h.metric_type,
        {% for column in references %}
                  COALESCE(d{{ loop.index }}.to_id, h.{{ column }}),
        {% endfor %}
                  h.start_date;
        DELETE FROM perf_performance_aggr_detail
         WHERE perf_performance_aggr_header_id NOT IN (SELECT header_id FROM kept_header);
        DELETE FROM perf_performance_aggr_header
         WHERE perf_performance_aggr_header_id NOT IN (SELECT header_id FROM kept_header);

        {# db_created_tms is stamped by every update that does not name it. #}
        {% for column in references %}
        UPDATE perf_performance_counter_data
           SET {{ column }} = to_id,
               db_created_tms = db_created_tms
          FROM dup_id
         WHERE {{ column }} = from_id;
        {% endfor %}
        {% for column in references %}
        UPDATE perf_performance_aggr_header SET {{ column }} = to_id FROM dup_id WHERE {{ column }} = from_id;
        {% endfor %}

        DELETE FROM perf_performance_counter_event_name
         WHERE performance_counter_event_name_id IN (SELECT from_id FROM dup_id);
    END IF;

    {% for column in references %}
    DELETE FROM perf_performance_counter_data
     WHERE {{ column }} NOT IN (SELECT performance_counter_event_name_id FROM perf_performance_counter_event_name);
    {% endfor %}

    UPDATE perf_performance_aggr_header SET time_aggregated = CURRENT UTC TIMESTAMP WHERE time_aggregated IS NULL;
END;
go

ALTER TABLE ZVAdminGroup.perf_performance_counter_event_name ADD PRIMARY KEY (performance_counter_event_name_id);
go
ALTER TABLE ZVAdminGroup.perf_performance_counter_event_name ADD UNIQUE (name);
go
ALTER TABLE ZVAdminGroup.perf_performance_counter_event_name DROP name_type;
go

ALTER TABLE ZVAdminGroup.perf_performance_counter_data ADD PRIMARY KEY (performance_counter_data_id);
go
{% for column in ['event_name_id', 'user_id', 'machine_id', 'zv_version_id'] %}
{# These keys have no names, so the server cannot tell a second attempt that they exist. #}
IF NOT EXISTS (SELECT 1 FROM SYS.SYSFOREIGNKEYS
                WHERE foreign_tname = 'perf_performance_counter_data' AND columns LIKE '{{ column }} IS %') THEN
    ALTER TABLE ZVAdminGroup.perf_performance_counter_data
        ADD FOREIGN KEY ({{ column }})
            REFERENCES ZVAdminGroup.perf_performance_counter_event_name (performance_counter_event_name_id);
END IF;
go
{% endfor %}

CREATE TABLE ZVAdminGroup.perf_performance_counter_metric (
    performance_counter_data_id INTEGER NOT NULL,
    FOREIGN KEY (performance_counter_data_id)
        REFERENCES ZVAdminGroup.perf_performance_counter_data (performance_counter_data_id) ON DELETE CASCADE,
    metric_type INTEGER NOT NULL,
    metric_value NUMERIC(20,6) NOT NULL
);
go
{{ grant_table('perf_performance_counter_metric') }}
{{ comment_area('perf_performance_counter_metric', 'PRF') }}

{# The table has no key that would refuse the copies of a second attempt. #}
BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';

    INSERT INTO ZVAdminGroup.perf_performance_counter_metric
    SELECT performance_counter_data_id, metric_type, metric_value
      FROM ZVAdminGroup.perf_performance_counter_data
     WHERE performance_counter_data_id NOT IN (SELECT m.performance_counter_data_id
                                                 FROM ZVAdminGroup.perf_performance_counter_metric AS m);
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go
ALTER TABLE ZVAdminGroup.perf_performance_counter_data DROP metric_type;
go
ALTER TABLE ZVAdminGroup.perf_performance_counter_data DROP metric_value;
go

ALTER TABLE ZVAdminGroup.perf_performance_aggr_header ALTER metric_type DROP CHECK;
go
ALTER TABLE ZVAdminGroup.perf_performance_aggr_header ALTER time_aggregated NOT NULL DEFAULT CURRENT UTC TIMESTAMP;
go

ALTER TABLE ZVAdminGroup.perf_performance_aggr_detail DROP FOREIGN KEY f_key;
go
ALTER TABLE ZVAdminGroup.perf_performance_aggr_detail
    ADD NOT NULL FOREIGN KEY f_key (perf_performance_aggr_header_id)
        REFERENCES ZVAdminGroup.perf_performance_aggr_header (perf_performance_aggr_header_id) ON DELETE CASCADE;
go

DROP PROCEDURE IF EXISTS ZVAdminGroup.AggregateAllPerfData;
go
