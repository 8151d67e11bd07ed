-- Payroll items and the employees' payroll records.
{% import 'Macros/columns.sql' as columns %}

CREATE TABLE ZVAdminGroup.es_payroll_item (
    payroll_item_id               INTEGER NOT NULL,
    payroll_item_abm_id           VARCHAR(17) DEFAULT '',
    name                          VARCHAR(32),
    type                          SMALLINT,
    special                       SMALLINT,
    agency_id                     INTEGER,
    expense_account_id            INTEGER,
    liability_account_id          INTEGER,
    overtime_multiplier_qnty      NUMERIC(20,5),
    quantity_based_on_hours_type  SMALLINT,
    based_on_quantity_bool        BIT NOT NULL DEFAULT 0,
    is_employee_rec_bool          BIT NOT NULL DEFAULT 0,
    company_id                    INTEGER DEFAULT 0,
    {{ columns.list_entry() }}
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (payroll_item_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee (
    employee_id          INTEGER NOT NULL,
    employee_abm_id      VARCHAR(17),
    social_security_num  VARCHAR(16),
    gender_type          SMALLINT,
    birth_date           DATE,
    hire_date            DATE,
    release_date         DATE,
    PRIMARY KEY (employee_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee_hr (
    employee_id      INTEGER NOT NULL,
    job_title        VARCHAR(42),
    job_description  VARCHAR(256),
    department       VARCHAR(32),
    PRIMARY KEY (employee_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee_payroll (
    employee_id                 INTEGER NOT NULL,
    time_card_type              SMALLINT,
    sick_accrual_type           SMALLINT,
    sick_accrue_after_date      DATE,
    sick_accrued_time           NUMERIC(12,0),
    sick_hours_rate_time        NUMERIC(12,0),
    sick_limit_time             NUMERIC(12,0),
    sick_used_time              NUMERIC(12,0),
    clear_sick_time_bool        BIT NOT NULL DEFAULT 0,
    vacation_accrual_type       SMALLINT,
    vacation_accrue_after_date  DATE,
    vacation_accrued_time       NUMERIC(12,0),
    vacation_hours_rate_time    NUMERIC(12,0),
    vacation_limit_time         NUMERIC(12,0),
    vacation_used_time          NUMERIC(12,0),
    clear_vacation_time_bool    BIT NOT NULL DEFAULT 0,
    PRIMARY KEY (employee_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee_payroll_item (
    employee_abm_id    VARCHAR(17) NOT NULL,
    payroll_item_id    INTEGER NOT NULL,
    default_rate_amt   NUMERIC(20,5),
    default_rate_qnty  NUMERIC(20,5),
    default_rate_pct   NUMERIC(20,5),
    company_id         INTEGER DEFAULT 0,
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (employee_abm_id, payroll_item_id)
)
go

CREATE TABLE ZVAdminGroup.es_direct_deposit (
    direct_deposit_id  VARCHAR(17) NOT NULL,
    bank_account_num   VARCHAR(26),
    bank_routing_num   VARCHAR(10),
    PRIMARY KEY (direct_deposit_id)
)
go

-- The upgrade reads no column of the remaining tables that it has not added itself.
CREATE TABLE ZVAdminGroup.es_employee_tax (
    employee_id  INTEGER NOT NULL,
    PRIMARY KEY (employee_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee_tax_other (
    employee_tax_other_id  INTEGER NOT NULL,
    PRIMARY KEY (employee_tax_other_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee_hr_comp_hist (
    employee_hr_comp_hist_id  INTEGER NOT NULL,
    PRIMARY KEY (employee_hr_comp_hist_id)
)
go

CREATE TABLE ZVAdminGroup.es_employee_hr_loa_hist (
    employee_hr_loa_hist_id  INTEGER NOT NULL,
    PRIMARY KEY (employee_hr_loa_hist_id)
)
go

CREATE TABLE ZVAdminGroup.es_payroll_item_tax (
    payroll_item_tax_id  INTEGER NOT NULL,
    PRIMARY KEY (payroll_item_tax_id)
)
go

CREATE TABLE ZVAdminGroup.es_payroll_item_tax_rate_hist (
    payroll_item_tax_rate_hist_id  INTEGER NOT NULL,
    PRIMARY KEY (payroll_item_tax_rate_hist_id)
)
go
