-- Customers and jobs, vendors, employees and other names, which share one series of ids, and their addresses.
{% import 'Macros/columns.sql' as columns %}

CREATE TABLE ZVAdminGroup.abmc_customer_user (
    customer_id                      INTEGER NOT NULL,
    customer_abm_id                  VARCHAR(17),
    name                             VARCHAR(42),
    {{ columns.hierarchy() }}
    customer_type_id                 INTEGER,
    terms_id                         INTEGER,
    sales_rep_id                     INTEGER,
    price_level_id                   INTEGER,
    payment_method_id                INTEGER,
    sales_tax_code_id                INTEGER,
    tax_item_id                      INTEGER,
    resale_num                       VARCHAR(16),
    credit_limit_amt                 NUMERIC(20,5),
    last_send_method_type            SMALLINT,
    job_type_id                      INTEGER,
    job_status_type                  SMALLINT,
    job_description                  VARCHAR(100),
    job_start_date                   DATE,
    job_projected_end_date           DATE,
    job_end_date                     DATE,
    nonemployee_pay_period_end_date  DATE,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (customer_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_customer_internal (
    customer_id         INTEGER NOT NULL,
    end_balance_amt     NUMERIC(20,5),
    estimate_total_amt  NUMERIC(20,5),
    open_date           DATE,
    PRIMARY KEY (customer_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_vendor_user (
    vendor_id                        INTEGER NOT NULL,
    vendor_abm_id                    VARCHAR(17),
    name                             VARCHAR(42),
    name_on_check                    VARCHAR(42),
    vendor_type_id                   INTEGER,
    terms_id                         INTEGER,
    sales_rep_id                     INTEGER,
    tax_identifier                   VARCHAR(16),
    credit_limit_amt                 NUMERIC(20,5),
    is_1099_vendor_bool              BIT NOT NULL DEFAULT 0,
    nonemployee_pay_period_end_date  DATE,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (vendor_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_vendor_internal (
    vendor_id        INTEGER NOT NULL,
    end_balance_amt  NUMERIC(20,5),
    open_date        DATE,
    PRIMARY KEY (vendor_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_employee (
    employee_id                      INTEGER NOT NULL,
    employee_abm_id                  VARCHAR(17),
    name                             VARCHAR(42),
    name_on_check                    VARCHAR(42),
    employee_type                    SMALLINT,
    class_id                         INTEGER,
    open_date                        DATE,
    nonemployee_pay_period_end_date  DATE,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (employee_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_other_user (
    other_id                         INTEGER NOT NULL,
    other_abm_id                     VARCHAR(17),
    name                             VARCHAR(42),
    sales_rep_id                     INTEGER,
    nonemployee_pay_period_end_date  DATE,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (other_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_other_internal (
    other_id   INTEGER NOT NULL,
    open_date  DATE,
    PRIMARY KEY (other_id)
)
go

-- An address that has been replaced stays, with an expiry date, for the transactions that show it.
CREATE TABLE ZVAdminGroup.abmc_contacts (
    contacts_abm_id  VARCHAR(17) NOT NULL,
    name_id          INTEGER,
    expired_date     DATE,
    company_name     VARCHAR(42),
    salutation       VARCHAR(16),
    first_name       VARCHAR(26),
    middle_initial   VARCHAR(6),
    last_name        VARCHAR(26),
    initials         VARCHAR(6),
    {{ columns.address() }}
    contact1         VARCHAR(42),
    contact2         VARCHAR(42),
    telephone_num1   VARCHAR(22),
    telephone_num2   VARCHAR(22),
    cellular_num     VARCHAR(22),
    fax_num          VARCHAR(22),
    pager_num        VARCHAR(22),
    pager_pin        VARCHAR(11),
    email            VARCHAR(100),
    account_num      VARCHAR(100),
    note             VARCHAR(42),
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (contacts_abm_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_ship_to (
    ship_to_abm_id  VARCHAR(17) NOT NULL,
    name_id         INTEGER,
    expired_date    DATE,
    {{ columns.address() }}
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (ship_to_abm_id)
)
go
