{# The external identifier of transactions and time activities, unique within each table. #}
{% from 'Macros/release20_headers.sql' import headers %}
{% set tables = headers + ['abmc_time_activity'] %}

{% for table in tables %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD external_ident VARCHAR(65);
go
{% endfor %}

-- An index, unlike a unique constraint, admits the rows that have no identifier.
{% for table in tables %}
CREATE UNIQUE INDEX idx_unique_{{ table }}_external_ident ON ZVAdminGroup.{{ table }} (external_ident ASC);
go
{% endfor %}
