-- Settings, sessions and locks of the company file.

-- No key: a name may stand in several rows.
CREATE TABLE ZVAdminGroup.cf_sysinfo (
    sysinfo_name   VARCHAR(128) NOT NULL,
    sysinfo_value  VARCHAR(256)
)
go

-- One row: the company's administrator.
CREATE TABLE ZVAdminGroup.abmc_tsafe (
    admin_name  VARCHAR(128),
    admin_key   VARCHAR(256)
)
go

CREATE TABLE ZVAdminGroup.abmc_current_users (
    user_name          VARCHAR(128),
    conn_ip_address    VARCHAR(64),
    process_id         VARCHAR(64),
    connection_pool    VARCHAR(4096),
    id                 INTEGER,
    lock_userid        INTEGER DEFAULT 0,
    zv_major_version   VARCHAR(64),
    zv_minor_version   VARCHAR(64),
    zv_release_level   VARCHAR(64),
    zv_release_number  VARCHAR(64),
    product_no_str     VARCHAR(256),
    license_no_str     VARCHAR(256),
    db_created_tms     TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms    TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP
)
go

-- The search refresh inserts by position, so the order of these columns matters.
CREATE TABLE ZVAdminGroup.locks (
    lock_recval  INTEGER,
    lock_key     VARCHAR(256),
    lock_userid  INTEGER
)
go

CREATE TABLE ZVAdminGroup.global_locks (
    lock_key     VARCHAR(256),
    lock_userid  INTEGER,
    lock_count   INTEGER
)
go

CREATE TABLE ZVAdminGroup.lock_trace (
    locktr_key     VARCHAR(256),
    locktr_userid  INTEGER,
    locktr_count   INTEGER,
    locktr_recval  INTEGER,
    locktr_time    TIMESTAMP,
    locktr_type    CHAR(1)
)
go

-- One row: the number of the connection that holds the login semaphore, or NULL.
CREATE TABLE ZVAdminGroup.db_semaphore (
    holder  INTEGER
)
go

CREATE TABLE ZVAdminGroup.abmc_opaque_storage (
    external_key  VARCHAR(256) NOT NULL,
    blob          LONG BINARY,
    PRIMARY KEY (external_key)
)
go

CREATE TABLE ZVAdminGroup.I_SPECIAL (
    key_fld   INTEGER NOT NULL,
    rec_num   INTEGER NOT NULL,
    data_fld  VARBINARY(32767),
    PRIMARY KEY (key_fld, rec_num)
)
go

CREATE TABLE ZVAdminGroup.I_TIMEACT (
    key_fld  INTEGER NOT NULL,
    rec_num  INTEGER NOT NULL,
    PRIMARY KEY (key_fld, rec_num)
)
go
