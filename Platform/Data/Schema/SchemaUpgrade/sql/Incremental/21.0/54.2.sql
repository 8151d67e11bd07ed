{# Five street lines for the ship-to address of a site. #}
{% for line in [1, 2, 3, 4, 5] %}
ALTER TABLE ZVAdminGroup.abmc_site ADD ship_to_street_line{{ line }} VARCHAR(42);
go
{% endfor %}
