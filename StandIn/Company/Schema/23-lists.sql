-- The smaller lists, and the tables that serve all lists.
{% import 'Macros/columns.sql' as columns %}

CREATE TABLE ZVAdminGroup.abmc_class (
    class_id  INTEGER NOT NULL,
    name      VARCHAR(32),
    {{ columns.hierarchy() }}
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (class_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_customer_type (
    customer_type_id  INTEGER NOT NULL,
    name              VARCHAR(32),
    {{ columns.hierarchy() }}
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (customer_type_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_job_type (
    job_type_id  INTEGER NOT NULL,
    name         VARCHAR(32),
    {{ columns.hierarchy() }}
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (job_type_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_vendor_type (
    vendor_type_id  INTEGER NOT NULL,
    name            VARCHAR(32),
    {{ columns.hierarchy() }}
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (vendor_type_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_customer_message (
    customer_message_id  INTEGER NOT NULL,
    cust_message         VARCHAR(102),
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (customer_message_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_payment_method (
    payment_method_id    INTEGER NOT NULL,
    name                 VARCHAR(32),
    payment_method_type  SMALLINT,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (payment_method_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_price_level (
    price_level_id    INTEGER NOT NULL,
    name              VARCHAR(32),
    price_level_type  SMALLINT,
    value_pct         NUMERIC(20,5),
    company_id        INTEGER,
    {{ columns.list_entry() }}
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (price_level_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_sales_rep (
    sales_rep_id  INTEGER NOT NULL,
    name_id       INTEGER,
    initials      VARCHAR(6),
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (sales_rep_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_sales_tax_code (
    sales_tax_code_id  INTEGER NOT NULL,
    code               VARCHAR(4),
    description        VARCHAR(32),
    is_taxable_bool    BIT NOT NULL DEFAULT 0,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (sales_tax_code_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_shipping (
    shipping_id  INTEGER NOT NULL,
    name         VARCHAR(16),
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (shipping_id)
)
go

-- date_mininmum_days is spelled so in every company file.
CREATE TABLE ZVAdminGroup.abmc_terms (
    terms_id                INTEGER NOT NULL,
    name                    VARCHAR(32),
    terms_type              SMALLINT,
    discount_pct            NUMERIC(20,5),
    standard_due_days       INTEGER,
    standard_discount_days  INTEGER,
    day_of_month_due        INTEGER,
    discount_day_of_month   INTEGER,
    date_mininmum_days      INTEGER,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (terms_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_todo (
    todo_id       INTEGER NOT NULL,
    todo_text     VARCHAR(4096),
    remind_date   DATE,
    is_done_bool  BIT NOT NULL DEFAULT 0,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (todo_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_custom_style (
    custom_style_id  INTEGER NOT NULL,
    name             VARCHAR(32),
    style_view_type  SMALLINT,
    {{ columns.list_entry() }}
    {{ columns.row_stamps() }}
    PRIMARY KEY (custom_style_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_memorized_reports (
    memorized_reports_id  INTEGER NOT NULL,
    delete_count          INTEGER,
    PRIMARY KEY (memorized_reports_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_memorized_transactions (
    memorized_transactions_id  INTEGER NOT NULL,
    delete_count               INTEGER,
    PRIMARY KEY (memorized_transactions_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_edlist_deletecount_map (
    edlist_type   SMALLINT NOT NULL,
    record_id     INTEGER NOT NULL,
    delete_count  INTEGER,
    abm_id        VARCHAR(17),
    {{ columns.row_stamps() }}
    PRIMARY KEY (edlist_type, record_id)
)
go

-- abm_id names the list entry, transaction or line that owns the value.
CREATE TABLE ZVAdminGroup.abmc_custom_field (
    abm_id    VARCHAR(17) NOT NULL,
    position  INTEGER NOT NULL,
    field     VARCHAR(4000),
    PRIMARY KEY (abm_id, position)
)
go

-- The upgrade reads no column of the remaining tables, so they hold just a key.
CREATE TABLE ZVAdminGroup.abmc_attributes (
    attributes_id  INTEGER NOT NULL,
    PRIMARY KEY (attributes_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_attributes_definition (
    attributes_definition_id  INTEGER NOT NULL,
    PRIMARY KEY (attributes_definition_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_last_load (
    last_load_id  INTEGER NOT NULL,
    PRIMARY KEY (last_load_id)
)
go
