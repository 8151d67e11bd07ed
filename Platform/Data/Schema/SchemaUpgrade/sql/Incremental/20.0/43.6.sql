{# Five street lines for contacts and ship-to addresses. #}
{% for table in ['abmc_contacts', 'abmc_ship_to'] %}
{% for line in [1, 2, 3, 4, 5] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD street_line{{ line }} VARCHAR(42);
go
{% endfor %}
{% endfor %}
