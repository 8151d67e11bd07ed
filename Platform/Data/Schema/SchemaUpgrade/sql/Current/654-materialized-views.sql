{# Statements 654 to 665: one row for each serial number on a line, kept current by the server.
   The cleanup step has dropped these views. #}
{% from 'Macros/banners.sql' import banner %}
{% from 'Macros/serial_kinds.sql' import for_each_kind %}
{{ banner('MATERIALIZED VIEWS', 'MATERIALIZED VIEWS') }}
SET OPTION PUBLIC.string_rtruncation = 'On';
go

{% call for_each_kind() %}
    CREATE MATERIALIZED VIEW ZVAdminGroup.mv_<kind>_sn AS
    SELECT l.transaction_view_type AS ttype,
           l.target_id,
           k.sn_seq,
           l.item_id,
           l.site_id,
           l.rsb_id,
           n.sn,
           n.sn_qnty,
           n.expiration_date
      FROM abmc_sn AS n
      JOIN abmc_<kind>_line_sn AS k ON k.sn_id = n.id
      JOIN abmc_<kind>_lineitem AS l ON l.target_id = k.target_id;
    CREATE UNIQUE INDEX mv_sn_target_idx ON ZVAdminGroup.mv_<kind>_sn (target_id, sn_seq);
    CREATE INDEX mv_sn_item_rsb_idx ON ZVAdminGroup.mv_<kind>_sn (item_id, site_id, rsb_id, sn_qnty);
    CREATE INDEX mv_sn_item_site_idx ON ZVAdminGroup.mv_<kind>_sn (item_id, site_id, sn_qnty);
    CREATE INDEX mv_sn_item_idx ON ZVAdminGroup.mv_<kind>_sn (item_id, sn_qnty);
    ALTER MATERIALIZED VIEW ZVAdminGroup.mv_<kind>_sn IMMEDIATE REFRESH;
    REFRESH MATERIALIZED VIEW ZVAdminGroup.mv_<kind>_sn;
    GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.mv_<kind>_sn TO ZVUserGroup FROM ZVAdminGroup;
{% endcall %}

{# For fn_sn_composition: the assemblies that posted builds made, and the components that builds used up. #}
{% set assembly_views = {
    'mv_item_assembly_sn_s': 'l.is_source_bool = 1 AND l.is_no_post_bool = 0 AND l.is_memorized_transaction_bool = 0',
    'mv_item_assembly_sn_t': 'l.is_source_bool = 0',
} %}
{% for view, filter in assembly_views.items() %}
CREATE MATERIALIZED VIEW ZVAdminGroup.{{ view }} AS
SELECT l.target_id,
       k.sn_seq,
       l.item_id,
       n.sn,
       l.transaction_id
  FROM ZVAdminGroup.abmc_sn AS n
  JOIN ZVAdminGroup.abmc_item_assembly_line_sn AS k ON k.sn_id = n.id
  JOIN ZVAdminGroup.abmc_item_assembly_lineitem AS l ON l.target_id = k.target_id
 WHERE {{ filter }};
go
{% endfor %}
{% for view in assembly_views %}
CREATE UNIQUE INDEX mv_sn_target_idx ON ZVAdminGroup.{{ view }} (target_id, sn_seq);
go
{% endfor %}
{% for view in assembly_views %}
CREATE INDEX mv_transaction_idx ON ZVAdminGroup.{{ view }} (transaction_id);
go
{% endfor %}
{% for view in assembly_views %}
ALTER MATERIALIZED VIEW ZVAdminGroup.{{ view }} IMMEDIATE REFRESH;
go
REFRESH MATERIALIZED VIEW ZVAdminGroup.{{ view }};
go
{% endfor %}
