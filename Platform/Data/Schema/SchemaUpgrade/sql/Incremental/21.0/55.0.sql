{# The display order of sites. #}
ALTER TABLE ZVAdminGroup.abmc_site ADD display_index_next INTEGER NOT NULL DEFAULT 0;
go
