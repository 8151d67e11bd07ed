{# The kind of a nudge. #}
ALTER TABLE ZVAdminGroup.abmc_discoverability_user_nudge ADD nudge_type SMALLINT NOT NULL DEFAULT 0;
go
