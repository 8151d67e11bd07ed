{# Saved snapshots of reports. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_report_snapshot_metadata (
    report_snapshot_metadata_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    name VARCHAR(257) NOT NULL,
    description VARCHAR(1025) NULL,
    report_type INTEGER NOT NULL,
    report_daterange VARCHAR(257) NOT NULL,
    report_fromdate DATE NULL,
    report_todate DATE NULL,
    sentdate TIMESTAMP NULL,
    category INTEGER NULL,
    snapshot_data_size INTEGER NULL,
    is_deleted_bool BIT NULL,
    created_user VARCHAR(128) NOT NULL,
    modified_user VARCHAR(128) NULL,
    timestamp_tms INTEGER NULL,
    modtimestamp_tms INTEGER NULL,
    db_created_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT UTC TIMESTAMP,
    PRIMARY KEY (report_snapshot_metadata_id)
);
go
{{ comment_area('abmc_report_snapshot_metadata', 'EDL') }}
{{ grant_table_listed('abmc_report_snapshot_metadata') }}

CREATE TABLE ZVAdminGroup.abmc_report_snapshot_data (
    report_snapshot_metadata_id INTEGER NOT NULL,
    reportdata LONG BINARY NOT NULL,
    footnotes LONG BINARY NULL,
    summary VARCHAR(2049) NULL,
    FOREIGN KEY fkey_report_snapshot_metadata_id (report_snapshot_metadata_id)
        REFERENCES ZVAdminGroup.abmc_report_snapshot_metadata (report_snapshot_metadata_id)
);
go
{{ comment_area('abmc_report_snapshot_data', 'EDL') }}
{{ grant_table_listed('abmc_report_snapshot_data') }}
