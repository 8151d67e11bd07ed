{# The external identifier of sites, item sites and inventory transfers. #}
{% for table in ['abmc_site', 'abmc_item_site', 'abmc_inventory_transfer_header'] %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD external_ident VARCHAR(65);
go
{% endfor %}
CREATE UNIQUE INDEX idx_unique_abmc_inventory_transfer_header_external_ident
    ON ZVAdminGroup.abmc_inventory_transfer_header (external_ident ASC);
go
