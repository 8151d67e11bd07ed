{# The keys from serial numbers to their transaction lines are checked at once, no longer on commit. #}
{% from 'Macros/release22_serial_lines.sql' import target_keys %}

{% for kind, target_key in target_keys.items() %}
ALTER TABLE ZVAdminGroup.abmc_{{ kind }}_line_sn DROP FOREIGN KEY {{ target_key }};
go
{% endfor %}

{% for kind, target_key in target_keys.items() %}
ALTER TABLE ZVAdminGroup.abmc_{{ kind }}_line_sn
    ADD NOT NULL FOREIGN KEY {{ target_key }} (target_id)
    REFERENCES ZVAdminGroup.abmc_{{ kind }}_lineitem (target_id);
go
{% endfor %}
