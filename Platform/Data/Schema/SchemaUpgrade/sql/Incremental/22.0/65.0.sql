{# A serial number belongs to an item at a site. #}
ALTER TABLE ZVAdminGroup.abmc_sn
    ADD item_id INTEGER NOT NULL DEFAULT 0,
    ADD site_id INTEGER;
go
CREATE UNIQUE INDEX ix_item_site_uq ON ZVAdminGroup.abmc_sn (sn, item_id, site_id);
go
