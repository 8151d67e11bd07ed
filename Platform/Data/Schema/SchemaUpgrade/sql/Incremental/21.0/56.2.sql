{# Sticky notes are kept on the transaction headers, not in a table of their own. #}
{% from 'Macros/release20_headers.sql' import headers %}

DROP TABLE IF EXISTS ZVAdminGroup.abmc_txn_note;
go

{% for header in ['abmc_audit_header'] + headers + ['abmc_inventory_transfer_header'] %}
ALTER TABLE ZVAdminGroup.{{ header }} ADD sticky_note VARCHAR(4000);
go
{% endfor %}
