{# The lookup table of transaction types, the quantity heuristic, and the link routines under the schema's owner. #}
{% from 'Routines/QuantityHeuristic.sql' import quantity_heuristic %}
{% import 'Routines/TransactionLinks.sql' as links %}

DROP TABLE IF EXISTS ZVAdminGroup.abmc_lookup_txn_type;
go
CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_lookup_txn_type (
    id          INTEGER      NOT NULL,
    name        VARCHAR(32)  NOT NULL,
    description VARCHAR(256) NULL,
    PRIMARY KEY (id)
);
go
{% for number, name in links.transaction_types.items() %}
INSERT INTO ZVAdminGroup.abmc_lookup_txn_type (id, name, description) VALUES ({{ number }}, '{{ name }}', NULL);
go
{% endfor %}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lookup_txn_type AS
SELECT *
  FROM ZVAdminGroup.abmc_lookup_txn_type
 WHERE id NOT IN ({{ links.unsupported_types | join(', ') }});
go
GRANT SELECT ON ZVReportAdminGroup.v_lookup_txn_type TO ZVReportAdminGroup;
go
{% for privilege in ['INSERT', 'UPDATE', 'DELETE'] %}
REVOKE {{ privilege }} ON ZVReportAdminGroup.v_lookup_txn_type FROM ZVReportAdminGroup;
go
{% endfor %}
GRANT SELECT ON ZVReportAdminGroup.v_lookup_txn_type TO ZVAdminGroup;
go

{{ quantity_heuristic(1) }}
go
GRANT EXECUTE ON ZVAdminGroup.GetQuantityHeuristic TO ZVUserGroup;
go
GRANT EXECUTE ON ZVAdminGroup.GetQuantityHeuristic TO ZVReportAdminGroup;
go

DROP PROCEDURE IF EXISTS ZVReportAdminGroup.v_link_by_txn;
go
{{ links.link_by_txn('ZVAdminGroup', 2) }}
go
GRANT EXECUTE ON ZVAdminGroup.v_link_by_txn TO ZVReportAdminGroup;
go

DROP PROCEDURE IF EXISTS ZVReportAdminGroup.v_link_by_type;
go
{{ links.link_by_type('ZVAdminGroup', 2) }}
go
GRANT EXECUTE ON ZVAdminGroup.v_link_by_type TO ZVReportAdminGroup;
go

DROP FUNCTION IF EXISTS ZVReportAdminGroup.txn_type_to_int;
go
{{ links.txn_type_to_int('ZVAdminGroup') }}
go
GRANT EXECUTE ON ZVAdminGroup.txn_type_to_int TO ZVReportAdminGroup;
go

DROP FUNCTION IF EXISTS ZVReportAdminGroup.int_to_txn_type;
go
{{ links.int_to_txn_type('ZVAdminGroup') }}
GRANT EXECUTE ON ZVAdminGroup.int_to_txn_type TO ZVReportAdminGroup;
go

DROP VIEW IF EXISTS ZVReportAdminGroup.v_lst_unit_default;
go
