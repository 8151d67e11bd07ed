{# Statements 648 to 653: the application's timing measurements, one by one and as histograms. #}
{% set to_the_millisecond = "'YYYY-MM-DD HH:MM:SS.sss'" %}

{# One dictionary holds the names of users, machines, versions and events. #}
{% set names = {'user_name': 'user_id', 'machine_name': 'machine_id', 'zv_version': 'zv_version_id',
                'event_name': 'event_name_id'} %}
{% macro name_columns() %}
       {% for name in names %}
       n{{ loop.index }}.name AS {{ name }},
       {% endfor %}
{% endmacro %}
{% macro name_joins(alias) %}
  {% for id in names.values() %}
  JOIN ZVAdminGroup.perf_performance_counter_event_name AS n{{ loop.index }}
    ON n{{ loop.index }}.performance_counter_event_name_id = {{ alias }}.{{ id }}
  {% endfor %}
{% endmacro %}

{% macro grants(view) %}
GRANT ALL ON ZVAdminGroup.{{ view }} TO ZVAdminGroup FROM ZVAdminGroup;
go
GRANT SELECT ON ZVAdminGroup.{{ view }} TO ZVUserGroup FROM ZVAdminGroup;
go
{% endmacro %}

CREATE OR REPLACE VIEW ZVAdminGroup.v_perf_performance_counter AS
SELECT d.performance_counter_data_id AS id,
       {{ name_columns() | trim }}
       DATEFORMAT(d.event_time, {{ to_the_millisecond }}) AS event_time,
       DATEFORMAT(d.db_created_tms, {{ to_the_millisecond }}) AS db_created_tms,
       elapsed.metric_value AS elapsed_time,
       busy.metric_value AS busy_time
  FROM ZVAdminGroup.perf_performance_counter_data AS d
  {{ name_joins('d') | trim }}
  LEFT OUTER JOIN ZVAdminGroup.perf_performance_counter_metric AS busy
    ON busy.performance_counter_data_id = d.performance_counter_data_id AND busy.metric_type = 1
  LEFT OUTER JOIN ZVAdminGroup.perf_performance_counter_metric AS elapsed
    ON elapsed.performance_counter_data_id = d.performance_counter_data_id AND elapsed.metric_type = 2
 ORDER BY d.event_time, d.performance_counter_data_id;
go
{{ grants('v_perf_performance_counter') }}

CREATE OR REPLACE VIEW ZVAdminGroup.v_perf_performance_histogram AS
SELECT h.perf_performance_aggr_header_id AS id,
       DATEFORMAT(h.start_date, 'YYYY-MM-DD') AS start_date,
       DATEFORMAT(h.end_date, 'YYYY-MM-DD') AS end_date,
       DATEFORMAT(h.time_aggregated, {{ to_the_millisecond }}) AS time_aggregated,
       {{ name_columns() | trim }}
       CASE h.metric_type WHEN 1 THEN 'BUSY TIME' WHEN 2 THEN 'ELAPSED TIME' END AS metric_name,
       g.min_value,
       g.max_value,
       g.count_of_values,
       {% for k in range(21) %}
       b{{ k }}.bucket_low AS bucket_{{ k }}_low,
       b{{ k }}.bucket_high AS bucket_{{ k }}_high,
       b{{ k }}.quantity AS bucket_{{ k }}_count{{ ',' if not loop.last }}
       {% endfor %}
  FROM ZVAdminGroup.perf_performance_aggr_header AS h
  {{ name_joins('h') | trim }}
  JOIN (SELECT perf_performance_aggr_header_id,
               MIN(bucket_low) AS min_value,
               MAX(bucket_high) AS max_value,
               SUM(quantity) AS count_of_values
          FROM ZVAdminGroup.perf_performance_aggr_detail
         GROUP BY perf_performance_aggr_header_id) AS g
    ON g.perf_performance_aggr_header_id = h.perf_performance_aggr_header_id
  {% for k in range(21) %}
  LEFT OUTER JOIN ZVAdminGroup.perf_performance_aggr_detail AS b{{ k }}
    ON b{{ k }}.perf_performance_aggr_header_id = h.perf_performance_aggr_header_id AND b{{ k }}.bucket_num = {{ k }}
  {% endfor %}
 ORDER BY h.start_date, h.perf_performance_aggr_header_id;
go
{{ grants('v_perf_performance_histogram') }}
