{# One row for each item and site, with its build point. #}
CREATE UNIQUE INDEX idx_unique_abmc_item_site_item_site_comp ON ZVAdminGroup.abmc_item_site (item_id ASC, site_id ASC);
go
ALTER TABLE ZVAdminGroup.abmc_item_site ADD assembly_build_point NUMERIC(20,5);
go
