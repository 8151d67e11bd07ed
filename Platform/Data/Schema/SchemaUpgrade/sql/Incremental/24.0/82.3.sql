{# Cost overrides on items. #}
ALTER TABLE ZVAdminGroup.abmc_item_user
    ADD before_override_unit_cost_amt NUMERIC(20,5) NULL,
    ADD pref_cost_override SMALLINT NULL;
go
