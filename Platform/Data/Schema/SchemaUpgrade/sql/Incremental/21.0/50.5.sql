{# Transaction links for report users, whose connections are now dropped with those of other outside applications. #}
{% from 'Routines/DropConnections.sql' import drop_external_connections %}
{% import 'Routines/TransactionLinks.sql' as links %}

{{ links.link_by_txn('ZVReportAdminGroup', 1) }}
go
GRANT EXECUTE ON ZVReportAdminGroup.v_link_by_txn TO ZVReportAdminGroup;
go

{{ links.link_by_type('ZVReportAdminGroup', 1) }}
go
GRANT EXECUTE ON ZVReportAdminGroup.v_link_by_type TO ZVReportAdminGroup;
go

{{ links.txn_type_to_int('ZVReportAdminGroup') }}
go
GRANT EXECUTE ON ZVReportAdminGroup.txn_type_to_int TO ZVReportAdminGroup;
go

{{ links.int_to_txn_type('ZVReportAdminGroup') }}
GRANT EXECUTE ON ZVReportAdminGroup.int_to_txn_type TO ZVReportAdminGroup;
go

CREATE OR REPLACE PROCEDURE ZVAdminGroup.DropConnectionsFromExternalApps()
{{ drop_external_connections('ZVReportAdminGroup') }};
go
