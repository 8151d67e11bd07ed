{# Serial and lot numbers, and the tables that put them on transaction lines. #}
{% from 'Macros/tables.sql' import add_foreign_key %}
{% from 'Macros/release22_serial_lines.sql' import target_keys %}

CREATE TABLE ZVAdminGroup.abmc_sn (
    id               INTEGER     NOT NULL DEFAULT AUTOINCREMENT,
    sn               VARCHAR(41) NOT NULL,
    sn_qnty          INTEGER     NOT NULL DEFAULT 0,
    modtimestamp_tms INTEGER     NOT NULL,
    company_id       INTEGER     NOT NULL DEFAULT 0,
    PRIMARY KEY (id)
);
go

{% for kind, target_key in target_keys.items() %}
{% set table = 'abmc_' ~ kind ~ '_line_sn' %}
CREATE TABLE ZVAdminGroup.{{ table }} (
    target_id  INTEGER NOT NULL,
    sn_seq     INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    sn_id      INTEGER NULL,
    company_id INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id, sn_seq)
);
go
{{ add_foreign_key(table, 'target_id', 'abmc_' ~ kind ~ '_lineitem', name=target_key, not_null=true) }}
{{ add_foreign_key(table, 'sn_id', 'abmc_sn', parent_column='id', name='sn_id') }}
{% endfor %}
