{# Further properties of custom fields. #}
ALTER TABLE ZVAdminGroup.abmc_custom_field_type
    ADD data_type_ext INTEGER NOT NULL DEFAULT 0,
    ADD control_flags INTEGER NOT NULL DEFAULT 0,
    ADD list_access INTEGER NOT NULL DEFAULT 0,
    ADD txn_access INTEGER NOT NULL DEFAULT 0;
go
