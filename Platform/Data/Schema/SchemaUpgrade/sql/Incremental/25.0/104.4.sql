{# Report snapshots have unique names and record their sizes. #}
ALTER TABLE ZVAdminGroup.abmc_report_snapshot_metadata
    ADD UNIQUE (name),
    ADD report_original_size INTEGER NULL,
    ADD report_compressed_size INTEGER NULL,
    ADD report_footnote_size INTEGER NULL;
go
