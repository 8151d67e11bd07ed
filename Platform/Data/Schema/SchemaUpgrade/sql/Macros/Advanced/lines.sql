{# The families of advanced-reporting views below the transaction: its lines, their serial numbers and their
   inventory records.

   Their tables go by these names: l the line, h its header, i its item, u its unit of measure. #}
{% from 'Macros/Advanced/columns.sql' import amount, decode, define, id, in_unit, numeric, opposite, select,
    select_text, time %}

{% set HAS_ITEM = 'COALESCE(l.item_id, 0) <> 0' %}
{% set UNIT_PRICE = 'COALESCE(l.unit_price_amt, l.unit_price_qnty) * COALESCE(u.ratio, 1)' %}
{% set BILLABLE_STATUS = decode('l.reimbursed_type', {0: 'Billable', 1: 'HasBeenBilled', 2: 'NotBillable'}) %}

{% macro for_item(value) %}CASE WHEN {{ HAS_ITEM }} THEN {{ value }} END{% endmacro %}

{# The line's quantity in base units, or a guess of +1 or -1 where none was entered. Only the tables of sales forms
   and purchase orders have the `sales` columns. `refund` is 'credit memo', 'bill' or 'card'. #}
{% macro quantity(sales=false, refund=none, line='l') %}
ZVAdminGroup.GetQuantityHeuristic({{ line }}.quantity_qnty, {{ line }}.foreign_amount_amt, {{ line }}.unit_price_amt,
    {{ line }}.unit_price_pct, {{ line }}.unit_price_qnty, {{ line }}.is_purchase_bool,
    {{ '%s.is_sale_bool, %s.foreign_amount_qnty' % (line, line) if sales else '0, 0' }},
    {{ (refund == 'credit memo') | int }}, {{ (refund == 'bill') | int }}, {{ (refund == 'card') | int }}, i.item_type)
{%- endmacro %}

{# The total of a group item is on the row that ends the group. #}
{% macro group_total(tables) %}
CASE WHEN i.item_type = 7 THEN
(SELECT FIRST {{ numeric('-g.amount_amt') }}
   FROM ZVAdminGroup.{{ tables }}_lineitem AS g
  WHERE g.transaction_id = l.transaction_id AND g.is_groupend_row_bool = 1 AND g.txn_line_order > l.txn_line_order
  ORDER BY g.txn_line_order) END
{%- endmacro %}

{% set LINE_COLUMNS = {} %}
{% call define(LINE_COLUMNS) %}
    l.transaction_id AS TxnID
    l.target_id AS TxnLineID
    {{ time('h.timestamp_tms') }} AS TimeCreated
    {{ time('h.modtimestamp_tms') }} AS TimeModified
    chain.line_order AS TransactionLineOrder
    serials.serial_names AS SerialOrLotNumbersList

    {{ id('l.account_id') }} AS AccountListID
    {{ id('l.class_id') }} AS ClassListID
    {{ id('l.currency_id') }} AS CurrencyListID
    {{ id('l.customer_id') }} AS CustomerListID
    {{ id('l.employee_id') }} AS EmployeeListID
    {{ id('l.site_id') }} AS InventorySiteListID
    {{ id('l.rsb_id') }} AS InventorySiteLocationListID
    {{ id('l.item_id') }} AS ItemListID
    {{ id('l.other_id') }} AS OtherListID
    {{ id('l.payment_method_id') }} AS PaymentMethodListID
    {{ id('l.payroll_item_id') }} AS PayrollItemListID
    {{ id('l.price_rule_note_id') }} AS PriceRuleNoteID
    {{ id('l.sales_rep_id') }} AS SalesRepID
    {{ id('l.sales_tax_code_id') }} AS SalesTaxCodeListID
    {{ id('l.sibling_account_id') }} AS SiblingAccountListID
    {{ id('l.tax_code_id') }} AS TaxCodeListID
    {{ id('l.unit_id') }} AS UnitOfMeasureUnitListID
    {{ id('l.vendor_id') }} AS VendorListID

    {{ amount('l.amount_amt') }} AS Amount
    l.base_unit_price_qnty AS BaseUnitPrice
    l.cogs_amt AS COGSAmount
    COALESCE(l.estimate_amt, l.estimate_qnty) AS EstimateAmount
    l.exchange_rate AS ExchangeRate
    COALESCE(l.foreign_amount_amt, l.foreign_amount_qnty) AS ForeignAmount
    COALESCE(l.markup_amt, l.markup_amt_qnty) AS MarkupAmount
    l.nom_total_amt AS NomTotalAmount
    l.open_balance_amt AS OpenBalanceAmount
    {# Customers' reports use this spelling. #}
    l.open_balance_amt AS OpenBalanceAmout
    l.open_qnty AS OpenQuantity
    {{ numeric(UNIT_PRICE) }} AS Rate
    l.unit_price_pct AS RatePercent
    l.sales_order_qnty AS SalesOrderQuantity
    l.taxable_discount_amt AS TaxableDiscountAmount

    CASE WHEN COALESCE(l.customer_id, 0) <> 0 THEN {{ BILLABLE_STATUS }} END AS BillableStatus
    l.bank_account_type AS BankAccountType
    l.bank_ref_name AS BankRefName
    l.billed_date AS BilledDate
    l.cleared_type AS ClearedType
    l.memo AS Desc
    l.due_date AS DueDate
    l.memo AS Memo
    l.other1 AS Other1
    l.other2 AS Other2
    l.payroll_date AS PayrollDate
    l.reconcile_date AS ReconcileDate
    l.reimbursed_type AS ReimbursedType
    l.service_date AS ServiceDate
    l.transaction_date AS TransactionDate
    l.transaction_name_type AS TransactionNameType

    l.is_applied_discount_bool AS IsAppliedDiscount
    l.is_arap_bool AS IsArAp
    l.is_base_on_time_activity_bool AS IsBasedOnTimeActivity
    l.is_deposited_bool AS IsDeposited
    l.is_discount_bool AS IsDiscount
    l.is_estimated_bool AS IsEstimated
    l.is_gain_loss_target_bool AS IsGainLoss
    l.is_gain_loss_target_bool AS IsGainLossTarget
    l.is_groupend_row_bool AS IsGroupEndBool
    l.is_has_payitem_bool AS IsHasPayitem
    l.is_inactive_bool AS IsInactive
    l.is_invoiced_bool AS IsInvoiced
    l.is_item_from_estimate_bool AS IsItemFromEstimate
    l.is_item_from_sales_order_bool AS IsItemFromSalesOrder
    l.is_manually_closed_bool AS IsManuallyClosed
    l.is_paid_bool AS IsPaid
    CASE WHEN i.item_type = 7 THEN {{ opposite('l.is_dont_print_target_bool') }} END AS IsPrintItemsInGroup
    l.is_purchase_bool AS IsPurchase
    l.is_purchase_order_bool AS IsPurchaseOrder
    l.is_receipt_bool AS IsReceipt
    l.is_received_bool AS IsReceived
    l.is_sale_bool AS IsSale
    l.is_sales_order_bool AS IsSalesOrder
    l.is_source_bool AS IsSource
    l.is_trans_tax_bool AS IsTransTax
    l.is_uses_billed_date_bool AS IsUsesBilledDate
{% endcall %}

{# Joins what SerialOrLotNumbersList reads, from the view v_<name>Serial. #}
{% macro serial_list_join(name) %}
  LEFT OUTER JOIN (SELECT n.TxnLineID, LIST(n.SerialNumberName, ', ' ORDER BY n."Order") AS serial_names
                     FROM ZVAdvancedReportGroup.v_{{ name }}Serial AS n
                    GROUP BY n.TxnLineID) AS serials ON serials.TxnLineID = l.target_id
{% endmacro %}

{# One statement: v_<name>, with the select list in the call block. The lines of a transaction form a chain that starts
   at its source line, and are numbered along it. The chain ends at a line that is not of the `kind` or fails `where`.
   `uses` names those of i, u and serials that the columns read. #}
{% macro line_view(name, tables, uses=[], joins='', kind=none, where='l.is_memorized_transaction_bool = 0',
                   with_source=false, standard=LINE_COLUMNS) %}
{% set filter = (' AND ' ~ where if where else '') ~ (' AND l.transaction_view_type = %d' % kind if kind else '') %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }} AS
WITH RECURSIVE chain (target_id, next_target_id, line_order) AS (
    SELECT l.target_id, l.next_target_id, CAST(0 AS INTEGER)
      FROM ZVAdminGroup.{{ tables }}_lineitem AS l
     WHERE l.is_source_bool = 1{{ filter }}
    UNION ALL
    SELECT l.target_id, l.next_target_id, chain.line_order + 1
      FROM chain
      JOIN ZVAdminGroup.{{ tables }}_lineitem AS l
        ON l.target_id = chain.next_target_id{{ filter }})
{{ select_text(caller(), standard) }}  FROM chain
  JOIN ZVAdminGroup.{{ tables }}_lineitem AS l ON l.target_id = chain.target_id
  JOIN ZVAdminGroup.{{ tables }}_header AS h ON h.transaction_id = l.transaction_id
{% if 'i' in uses %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = l.item_id
{% endif %}
{% if 'u' in uses %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = l.unit_id
{% endif %}
{{ serial_list_join(name) if 'serials' in uses }}{{ joins }} WHERE chain.line_order >= {{ 0 if with_source else 1 }};
go
{% endmacro %}

{% macro header_join(tables, kind) %}

  JOIN ZVAdminGroup.{{ tables }}_header AS h
    ON h.transaction_id = l.transaction_id{{ ' AND h.transaction_view_type = %d' % kind if kind }}
{%- endmacro %}

{# One statement: v_<name>Serial, the serial or lot numbers on the lines of v_<name>. #}
{% macro serial_view(name, tables, kind=none, shows_source=false) %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }}Serial AS
{% call select(LINE_COLUMNS) %}
    TxnID
    TxnLineID
    STRING('SN-', r.sn_id) AS SerialNumberID
    n.sn AS SerialNumberName
    r.sn_seq AS Order
    {{ 'IsSource' if shows_source }}
{% endcall %}
  FROM ZVAdminGroup.{{ tables }}_line_sn AS r
  JOIN ZVAdminGroup.{{ tables }}_lineitem AS l ON l.target_id = r.target_id{{ header_join(tables, kind) if kind }}
  JOIN ZVAdminGroup.abmc_sn AS n ON n.id = r.sn_id;
go
{% endmacro %}

{# The table of inventory records for <tables>_lineitem. One is named out of pattern. #}
{% macro inventory_records(tables) -%}
ZVAdminGroup.{{ 'abmc_sale_receipt' if tables == 'abmc_sales_receipt' else tables }}_inventory_lineitem
{%- endmacro %}

{# One statement: v_<name>Inventory, the inventory records of the lines of v_<name>. A form with `one_line` has no line
   view, so its records name the transaction instead. #}
{% macro inventory_view(name, tables, kind=none, one_line=false) %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }}Inventory AS
{% call select(LINE_COLUMNS) %}
    r.inventory_record_id AS TxnInvLineID
    {{ 'TxnID' if one_line else 'TxnLineID' }}
    {{ time('l.modtimestamp_tms') }} AS TimeModified
    {{ id('r.account_id') }} AS AccountListID
    {{ amount('r.amount_amt') }} AS Amount
    COALESCE(r.foreign_amount_amt, 0) AS ForeignAmount
    {{ numeric(in_unit('r.quantity_qnty')) }} AS Quantity
    {{ decode('r.target_type', {0: 'NotApplicable', 1: 'ExpenseTarget', 2: 'LiabilityTarget'}) }} AS TargetType
{% endcall %}
  FROM {{ inventory_records(tables) }} AS r
  JOIN ZVAdminGroup.{{ tables }}_lineitem AS l
    ON l.target_id = r.target_id{{ ' AND l.is_source_bool = 0' if one_line }}
    {{- header_join(tables, kind) if kind or one_line }}
  LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = l.unit_id;
go
{% endmacro %}
