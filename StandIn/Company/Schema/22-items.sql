-- Items, their components and their stock history.
{% import 'Macros/columns.sql' as columns %}

CREATE TABLE ZVAdminGroup.abmc_item_user (
    item_id                       INTEGER NOT NULL,
    item_abm_id                   VARCHAR(17),
    name                          VARCHAR(32),
    {{ columns.hierarchy() }}
    item_type                     SMALLINT,
    description                   VARCHAR(4096),
    purchase_description          VARCHAR(4096),
    notes                         VARCHAR(4096),
    post_account_id               INTEGER,
    cogs_account_id               INTEGER,
    asset_account_id              INTEGER,
    sales_price_amt               NUMERIC(20,5),
    sales_price_qnty              NUMERIC(20,5),
    sales_price_pct               NUMERIC(20,5),
    unit_cost_amt                 NUMERIC(20,5),
    unit_cost_qnty                NUMERIC(20,5),
    unit_set_id                   INTEGER,
    sales_tax_code_id             INTEGER,
    tax_agency_id                 INTEGER,
    preferred_vendor_id           INTEGER,
    payment_method_id             INTEGER,
    deposit_type                  SMALLINT,
    reorder_point_qnty            NUMERIC(20,5),
    assembly_build_point_qnty     NUMERIC(20,5),
    is_group_bool                 BIT NOT NULL DEFAULT 0,
    print_grouped_bool            BIT NOT NULL DEFAULT 0,
    purchase_description2         VARCHAR(4096),
    purchase_date                 DATE,
    vendor_MFG                    VARCHAR(51),
    is_new_bool                   BIT NOT NULL DEFAULT 0,
    location                      VARCHAR(51),
    po_num                        VARCHAR(31),
    serial_num                    VARCHAR(31),
    warranty_expire_date          DATE,
    asset_manager_num             VARCHAR(11),
    cost_basis_amt                NUMERIC(20,5),
    accumulated_depreciation_amt  NUMERIC(20,5),
    book_value_amt                NUMERIC(20,5),
    sale_date                     DATE,
    sale_expense_amt              NUMERIC(20,5),
    {{ columns.list_entry() }}
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (item_id)
)
go

CREATE TABLE ZVAdminGroup.abmc_item_internal (
    item_id            INTEGER NOT NULL,
    special_type       SMALLINT DEFAULT 0,
    on_hand_qnty       NUMERIC(20,5),
    on_order_qnty      NUMERIC(20,5),
    sales_order_qnty   NUMERIC(20,5),
    average_cost_qnty  NUMERIC(20,5),
    value_on_hand_amt  NUMERIC(20,5),
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (item_id)
)
go

-- The members of an item group, an assembly or a sales-tax group.
CREATE TABLE ZVAdminGroup.abmc_grouped_items (
    item_id        INTEGER NOT NULL,
    position       INTEGER NOT NULL,
    sub_item_id    INTEGER,
    quantity_qnty  NUMERIC(20,5),
    PRIMARY KEY (item_id, position)
)
go

CREATE TABLE ZVAdminGroup.abmc_item_history (
    item_id                  INTEGER NOT NULL,
    sequence_number          INTEGER NOT NULL,
    transaction_id           INTEGER,
    target_id                INTEGER,
    transaction_date         DATE,
    quantity_on_hand         NUMERIC(20,5),
    quantity_on_order        NUMERIC(20,5),
    quantity_on_sales_order  NUMERIC(20,5),
    average_cost             NUMERIC(20,5),
    value_on_hand            NUMERIC(20,5),
    {{ columns.optional_row_stamps() }}
    PRIMARY KEY (item_id, sequence_number)
)
go

CREATE TABLE ZVAdminGroup.abmc_item_assembly_level_graph_pre (
    item_id      INTEGER NOT NULL,
    sub_item_id  INTEGER NOT NULL,
    PRIMARY KEY (item_id, sub_item_id)
)
go

CREATE VIEW ZVAdminGroup.abmc_item_assembly_level_graph AS
SELECT item_id,
       sub_item_id
FROM ZVAdminGroup.abmc_item_assembly_level_graph_pre
go
