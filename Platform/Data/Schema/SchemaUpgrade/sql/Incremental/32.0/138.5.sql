{# Mileage rates, trips, and their records in the trip service. #}
{% from 'Macros/tables.sql' import grant_table, try_comment_area %}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_mileage_rates (
    effective_date DATE NOT NULL,
    is_irs_rate BIT NOT NULL,
    rate NUMERIC(20,5) NOT NULL,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    PRIMARY KEY (effective_date, is_irs_rate)
);
go
{{ grant_table('abmc_mileage_rates') }}
{{ try_comment_area('abmc_mileage_rates', 'MRA') }}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_trips_data (
    trip_id INTEGER NOT NULL DEFAULT AUTOINCREMENT,
    start_date DATE NOT NULL,
    end_date DATE NOT NULL,
    business_purpose VARCHAR(257) NULL,
    auth_id VARCHAR(50) NULL,
    starting_location VARCHAR(1350) NULL,
    ending_location VARCHAR(1350) NULL,
    notes VARCHAR(257) NULL,
    distance NUMERIC(20,5) NOT NULL,
    billable BIT NOT NULL,
    reimbursable BIT NOT NULL,
    odometer_start NUMERIC(20,5) NULL,
    odometer_end NUMERIC(20,5) NULL,
    billing_status SMALLINT NULL,
    customer_id INTEGER NULL,
    class_id INTEGER NULL,
    item_id INTEGER NULL,
    vehicle_id INTEGER NULL,
    user_id INTEGER NULL,
    db_created_tms TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    PRIMARY KEY (trip_id),
    FOREIGN KEY fkey_customer_id (customer_id)
        REFERENCES ZVAdminGroup.abmc_customer_user (customer_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_class_id (class_id)
        REFERENCES ZVAdminGroup.abmc_class (class_id) CHECK ON COMMIT,
    FOREIGN KEY fkey_item_id (item_id)
        REFERENCES ZVAdminGroup.abmc_item_user (item_id) CHECK ON COMMIT
);
go
{{ grant_table('abmc_trips_data') }}
{{ try_comment_area('abmc_trips_data', 'TDA') }}

CREATE TABLE IF NOT EXISTS ZVAdminGroup.abmc_trips_service_data (
    tripservice_trip_id VARCHAR(256) NOT NULL,
    trip_id INTEGER NOT NULL,
    approval_status SMALLINT NULL,
    db_created_tms TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    PRIMARY KEY (tripservice_trip_id),
    FOREIGN KEY fkey_trip_id (trip_id)
        REFERENCES ZVAdminGroup.abmc_trips_data (trip_id) ON DELETE CASCADE
);
go
{{ grant_table('abmc_trips_service_data') }}
{{ try_comment_area('abmc_trips_service_data', 'TSD') }}
