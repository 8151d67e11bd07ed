{# Performance counters: names, measurements, and their histograms. #}
{% from 'Macros/tables.sql' import comment_area, grant_owner %}

CREATE TABLE ZVAdminGroup.perf_performance_counter_event_name (
    performance_counter_event_name_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    name_type INTEGER NOT NULL,
    name VARCHAR(2000) NOT NULL
) IN system;
go
{{ grant_owner('perf_performance_counter_event_name') }}
{{ comment_area('perf_performance_counter_event_name', 'PRF') }}

CREATE TABLE ZVAdminGroup.perf_performance_counter_data (
    performance_counter_data_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    event_name_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    machine_id INTEGER NOT NULL,
    zv_version_id INTEGER NOT NULL,
    metric_type INTEGER NOT NULL,
    metric_value NUMERIC(20,6) NOT NULL,
    event_time DATETIME NOT NULL,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP
) IN system;
go
{{ grant_owner('perf_performance_counter_data') }}
{{ comment_area('perf_performance_counter_data', 'PRF') }}

DROP TABLE IF EXISTS ZVAdminGroup.perf_performance_aggr_header;
go
DROP TABLE IF EXISTS ZVAdminGroup.perf_performance_aggr_detail;
go

CREATE TABLE ZVAdminGroup.perf_performance_aggr_header (
    perf_performance_aggr_header_id INTEGER DEFAULT AUTOINCREMENT,
    metric_type INTEGER CONSTRAINT qtype CHECK (metric_type IN (1, 2)), -- 1 system duration, 2 elapsed duration
    event_name_id INTEGER,
    user_id INTEGER,
    machine_id INTEGER,
    zv_version_id INTEGER,
    start_date DATE,
    end_date DATE,
    time_aggregated TIMESTAMP,
    PRIMARY KEY (perf_performance_aggr_header_id),
    UNIQUE (metric_type, event_name_id, user_id, machine_id, zv_version_id, start_date)
);
go
{{ comment_area('perf_performance_aggr_header', 'PRF') }}

CREATE TABLE ZVAdminGroup.perf_performance_aggr_detail (
    perf_performance_aggr_detail_id INTEGER DEFAULT AUTOINCREMENT,
    perf_performance_aggr_header_id INTEGER,
    bucket_num INTEGER,
    bucket_low NUMERIC(20,6),
    bucket_high NUMERIC(20,6),
    quantity INTEGER,
    PRIMARY KEY (perf_performance_aggr_detail_id),
    UNIQUE (perf_performance_aggr_header_id, bucket_num)
);
go
{{ comment_area('perf_performance_aggr_detail', 'PRF') }}
ALTER TABLE ZVAdminGroup.perf_performance_aggr_detail
    ADD NOT NULL FOREIGN KEY f_key (perf_performance_aggr_header_id)
        REFERENCES ZVAdminGroup.perf_performance_aggr_header (perf_performance_aggr_header_id);
go
