{# Column groups of the transaction tables. Every group ends with a comma. #}
{% import 'Macros/columns.sql' as columns %}

{# target_id is the source line: the one that posts to the transaction's own account. #}
{% macro header() -%}
    transaction_id    INTEGER NOT NULL,
    target_id         INTEGER,
    transaction_date  DATE,
    trans_num         INTEGER,
    doc_num           VARCHAR(21),
    memo              VARCHAR(4096),
    abm_id            VARCHAR(17),
    last_edit_by      INTEGER,
    {{ columns.record_stamps() }}
    {{ columns.row_stamps() }}
{%- endmacro %}

{# The lines of a transaction are chained through next_target_id, starting at the source line. #}
{% macro line() -%}
    target_id              INTEGER NOT NULL,
    transaction_id         INTEGER NOT NULL,
    next_target_id         INTEGER,
    transaction_date       DATE,
    transaction_view_type  SMALLINT,
    account_id             INTEGER,
    sibling_account_id     INTEGER,
    amount_amt             NUMERIC(20,5),
    doc_num                VARCHAR(21),
    memo                   VARCHAR(4096),
    cleared_type           SMALLINT,
    reimbursed_type        SMALLINT,
    is_source_bool         BIT NOT NULL DEFAULT 0,
    abm_id                 VARCHAR(17),
    modtimestamp_tms       INTEGER,
{%- endmacro %}

{# Headers and lines alike carry these, except in payroll. #}
{% macro posting_flags() -%}
    is_no_post_bool                BIT NOT NULL DEFAULT 0,
    is_memorized_transaction_bool  BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{# Name types: 100 customer, 101 vendor, 102 employee, 103 other name. #}
{% macro payee() -%}
    transaction_name_type  SMALLINT,
    customer_id            INTEGER,
    vendor_id              INTEGER,
    employee_id            INTEGER,
    other_id               INTEGER,
{%- endmacro %}

{% macro unit_price() -%}
    unit_price_amt   NUMERIC(20,5),
    unit_price_qnty  NUMERIC(20,5),
    unit_price_pct   NUMERIC(20,5),
{%- endmacro %}

{% macro item() -%}
    item_id               INTEGER,
    quantity_qnty         NUMERIC(20,5),
    cogs_amt              NUMERIC(20,5),
    is_groupend_row_bool  BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{# A line that can stand in receivables or payables and be paid off. #}
{% macro open_line() -%}
    {{ line() }}
    {{ posting_flags() }}
    transaction_name_type  SMALLINT,
    lineitem_name_type     SMALLINT,
    customer_id            INTEGER,
    vendor_id              INTEGER,
    class_id               INTEGER,
    reconcile_date         DATE,
    open_balance_amt       NUMERIC(20,5),
    is_arap_bool           BIT NOT NULL DEFAULT 0,
    is_deposited_bool      BIT NOT NULL DEFAULT 0,
    is_paid_bool           BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{% macro discount_flags() -%}
    is_discount_bool          BIT NOT NULL DEFAULT 0,
    is_applied_discount_bool  BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{% macro payment_line() -%}
    {{ open_line() }}
    {{ discount_flags() }}
    payment_method_id         INTEGER,
    due_date                  DATE,
    billed_date               DATE,
    is_uses_billed_date_bool  BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{% macro expense_line() -%}
    {{ open_line() }}
    {{ discount_flags() }}
    {{ item() }}
    {{ unit_price() }}
    employee_id                INTEGER,
    other_id                   INTEGER,
    contact_id                 VARCHAR(17),
    due_date                   DATE,
    open_qnty                  NUMERIC(20,5),
    is_based_on_time_act_bool  BIT NOT NULL DEFAULT 0,
    is_invoiced_bool           BIT NOT NULL DEFAULT 0,
    is_purchase_bool           BIT NOT NULL DEFAULT 0,
    is_receipt_bool            BIT NOT NULL DEFAULT 0,
    is_received_bool           BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{% macro sales_line() -%}
    {{ payment_line() }}
    {{ item() }}
    {{ unit_price() }}
    amount_qnty                    NUMERIC(20,5),
    estimate_amt                   NUMERIC(20,5),
    estimate_qnty                  NUMERIC(20,5),
    markup_amt                     NUMERIC(20,5),
    markup_amt_qnty                NUMERIC(20,5),
    markup_amt_pct                 NUMERIC(20,5),
    nom_total_amt                  NUMERIC(20,5),
    open_qnty                      NUMERIC(20,5),
    sales_order_qnty               NUMERIC(20,5),
    taxable_discount_amt           NUMERIC(20,5),
    sales_tax_code_id              INTEGER,
    service_date                   DATE,
    other1                         VARCHAR(30),
    other2                         VARCHAR(30),
    is_base_on_time_activity_bool  BIT NOT NULL DEFAULT 0,
    is_estimated_bool              BIT NOT NULL DEFAULT 0,
    is_inactive_bool               BIT NOT NULL DEFAULT 0,
    is_invoiced_bool               BIT NOT NULL DEFAULT 0,
    is_item_from_estimate_bool     BIT NOT NULL DEFAULT 0,
    is_item_from_sales_order_bool  BIT NOT NULL DEFAULT 0,
    is_manually_closed_bool        BIT NOT NULL DEFAULT 0,
    is_purchase_bool               BIT NOT NULL DEFAULT 0,
    is_purchase_order_bool         BIT NOT NULL DEFAULT 0,
    is_received_bool               BIT NOT NULL DEFAULT 0,
    is_sale_bool                   BIT NOT NULL DEFAULT 0,
    is_sales_order_bool            BIT NOT NULL DEFAULT 0,
    is_trans_tax_bool              BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{# Printed forms: the five sales forms and the purchase order. #}
{% macro form_header() -%}
    {{ header() }}
    {{ posting_flags() }}
    contact_id       VARCHAR(17),
    custom_style_id  INTEGER,
    ship_to_id       VARCHAR(17),
    ship_date        DATE,
    fob              VARCHAR(14),
    po_num           VARCHAR(26),
    other            VARCHAR(30),
{%- endmacro %}

{% macro form_line() -%}
    {{ sales_line() }}
    contact_id                 VARCHAR(17),
    oxw_state_type             SMALLINT DEFAULT 0,
    is_dont_print_target_bool  BIT NOT NULL DEFAULT 0,
{%- endmacro %}

{% macro sales_form_header() -%}
    {{ form_header() }}
    customer_id          INTEGER,
    customer_message_id  INTEGER,
    sales_rep_id         INTEGER,
    sales_tax_code_id    INTEGER,
    cleared_type         SMALLINT,
    is_sale_bool         BIT NOT NULL DEFAULT 0,
{%- endmacro %}
