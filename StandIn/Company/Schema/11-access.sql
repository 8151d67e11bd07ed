-- The product's own roles and rights, and its connected applications.

CREATE TABLE ZVAdminGroup.abmc_entitlement (
    entitlement_id  INTEGER NOT NULL,
    name            VARCHAR(128),
    attributes_id   INTEGER,
    PRIMARY KEY (entitlement_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_role (
    role_id  INTEGER NOT NULL,
    PRIMARY KEY (role_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_role_action (
    role_id         INTEGER NOT NULL,
    entitlement_id  INTEGER NOT NULL,
    PRIMARY KEY (role_id, entitlement_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_user_role (
    user_id  INTEGER NOT NULL,
    role_id  INTEGER NOT NULL,
    PRIMARY KEY (user_id, role_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_unattended_user (
    user_id   INTEGER NOT NULL,
    password  BINARY(128),
    PRIMARY KEY (user_id)
)
go

-- The upgrade reads no column of the remaining tables, so they hold just a key.
CREATE TABLE ZVAdminGroup.abmc_window_info (
    window_info_id  INTEGER NOT NULL,
    PRIMARY KEY (window_info_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_application (
    application_id  INTEGER NOT NULL,
    PRIMARY KEY (application_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_application_instance (
    application_instance_id  INTEGER NOT NULL,
    PRIMARY KEY (application_instance_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_subscription (
    subscription_id  INTEGER NOT NULL,
    PRIMARY KEY (subscription_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_comp_file_event_subscript (
    comp_file_event_subscript_id  INTEGER NOT NULL,
    PRIMARY KEY (comp_file_event_subscript_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_list_event_subscription (
    list_event_subscription_id  INTEGER NOT NULL,
    PRIMARY KEY (list_event_subscription_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_txn_event_subscription (
    txn_event_subscription_id  INTEGER NOT NULL,
    PRIMARY KEY (txn_event_subscription_id)
)
go
