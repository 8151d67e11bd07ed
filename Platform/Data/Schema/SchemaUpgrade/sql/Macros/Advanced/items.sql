{# The families of advanced-reporting views of items and of their components. #}
{% from 'Macros/Advanced/columns.sql' import decode, define, full_name, id, in_unit, numeric, reference, select_text %}
{% from 'Macros/Advanced/lists.sql' import LIST_COLUMNS, list_view %}
{% from 'Macros/report_views.sql' import live %}

{% set ITEM_TYPES = {
    0: 'ServiceItem', 1: 'InventoryItem', 2: 'InventoryAssemblyItem', 3: 'NonInventoryItem', 4: 'FixedAssetItem',
    5: 'OtherChargeItem', 6: 'SubtotalItem', 7: 'GroupItem', 8: 'DiscountItem', 9: 'PaymentItem', 10: 'SalesTaxItem',
    11: 'SalesTaxGroupItem'} %}

{% set SALES_PRICE = 'COALESCE(e.sales_price_amt, e.sales_price_qnty)' %}
{% set PRICE_UNLESS_PERCENT = 'CASE WHEN e.sales_price_pct IS NULL THEN %s END' % SALES_PRICE %}

{% set ITEM_COLUMNS = dict(LIST_COLUMNS) %}
{% call define(ITEM_COLUMNS) %}
    {{ full_name('item', 'e.item_id') }} AS FullName
    code.bar_code AS BarCodeValue
    {{ reference('Class', 'class', 'e.class_id') }}
    {{ reference('Parent', 'item', 'e.parent_id') }}
    e.manufacturer_part_num AS ManufacturerPartNumber
    {{ id('e.unit_set_id') }} AS UnitOfMeasureSetListID
    unit_set.name AS UnitOfMeasureSetFullName
    {{ id('e.sales_tax_code_id') }} AS SalesTaxCodeListID
    tax_code.code AS SalesTaxCodeFullName
    {{ id('e.preferred_vendor_id') }} AS PrefVendorListID
    vendor.name AS PrefVendorFullName
    e.description AS ItemDesc
    e.purchase_description AS PurchaseDesc
    COALESCE(e.unit_cost_amt, e.unit_cost_qnty) AS PurchaseCost
    e.notes AS Notes
    {{ decode('n.special_type', {
        0: 'None', 1: 'Total Reimbursable Expenses', 3: 'Reimbursable Expenses Subtotal', 4: 'Outstanding Credit',
        5: 'Finance Charges on Overdue Balance'}, '') }} AS SpecialItemType
{% endcall %}

{% set ITEM_JOINS = {
    'unit_set': 'abmc_unit AS unit_set ON unit_set.unit_id = e.unit_set_id',
    'tax_code': 'abmc_sales_tax_code AS tax_code ON tax_code.sales_tax_code_id = e.sales_tax_code_id',
    'account': 'abmc_account_user AS account ON account.account_id = e.post_account_id',
    'vendor': 'abmc_vendor_user AS vendor ON vendor.vendor_id = e.preferred_vendor_id',
    'agency': 'abmc_vendor_user AS agency ON agency.vendor_id = e.tax_agency_id',
    'method': 'abmc_payment_method AS method ON method.payment_method_id = e.payment_method_id'} %}

{# One statement: the list view of one item type. `uses` names the ITEM_JOINS that its columns read. #}
{% macro item_view(name, item_type, uses=[], internal=true) %}
{% set columns = caller() %}
{% set joins %}
{% if internal %}
  JOIN ZVAdminGroup.abmc_item_internal AS n ON n.item_id = e.item_id
{% endif %}
  {# The record type is that of items. #}
  LEFT OUTER JOIN ZVAdminGroup.abmc_bar_code AS code ON code.record_id = e.item_id AND code.record_type_id = 16777219
{% for alias in uses %}
  LEFT OUTER JOIN ZVAdminGroup.{{ ITEM_JOINS[alias] }}
{% endfor %}
{% endset %}
{% call list_view(name, 'abmc_item_user', 'item_id', joins, 'e.item_type = %d' % item_type, ITEM_COLUMNS) %}
    {{ columns }}
{% endcall %}
{% endmacro %}

{# The columns with which the views of items that can have sub-items begin. #}
{% set ITEM_IN_TREE %}
    Name
    FullName
    BarCodeValue
    IsActive
    ClassListID
    ClassFullName
    ParentListID
    ParentFullName
    Sublevel
{% endset %}

{# An item that posts to an expense account and has no other account is only bought: what it stores as its sales
   side is its purchase side. #}
{% macro by_side(bought_only, two_sided) %}
CASE WHEN account.type IN (12, 14) AND COALESCE(e.cogs_account_id, 0) = 0
THEN {{ bought_only }} ELSE {{ two_sided }} END
{%- endmacro %}

{# One statement: the view of an item type that may be bought, sold or both, and is not kept in stock. #}
{% macro unstocked_item_view(name, item_type, part_number=false, units=false, special_type=false) %}
{% call item_view(name, item_type, uses=['tax_code', 'account', 'vendor'] + (['unit_set'] if units else [])) %}
    {{ ITEM_IN_TREE }}
    {{ 'ManufacturerPartNumber' if part_number }}
{% if units %}
    UnitOfMeasureSetListID
    UnitOfMeasureSetFullName
{% endif %}
    SalesTaxCodeListID
    SalesTaxCodeFullName
    {{ by_side('NULL', 'e.description') }} AS SalesDesc
    {{ by_side('NULL', PRICE_UNLESS_PERCENT) }} AS SalesPrice
    {{ by_side('NULL', 'e.sales_price_pct') }} AS SalesPricePercent
    {{ reference('IncomeAccount', 'account', by_side('NULL', 'e.post_account_id')) }}
    {{ by_side('e.description', ITEM_COLUMNS.PurchaseDesc) }} AS PurchaseDesc
    {{ by_side(PRICE_UNLESS_PERCENT, ITEM_COLUMNS.PurchaseCost) }} AS PurchaseCost
    {{ by_side('e.sales_price_pct', 'NULL') }} AS PurchaseCostPercent
    {{ reference('ExpenseAccount', 'account', by_side('e.post_account_id', 'e.cogs_account_id')) }}
    PrefVendorListID
    PrefVendorFullName
    {{ 'SpecialItemType' if special_type }}
    Notes
    NextDisplayIndex
    HasAttachments
{% endcall %}
{% endmacro %}

{% set COMPONENT_COLUMNS = {} %}
{% call define(COMPONENT_COLUMNS) %}
    {{ decode('part.item_type', ITEM_TYPES) }} AS ItemType
    {{ full_name('item', 'g.sub_item_id') }} AS ItemFullName
    {{ numeric(in_unit('g.quantity_qnty')) }} AS Quantity
    {{ id('g.unit_id') }} AS UnitOfMeasureUnitListID
    u.name AS UnitOfMeasureUnitFullName
    g.position AS Position
    e.has_attachments_bool AS HasAttachments
{% endcall %}

{# One statement: v_<name>, with a row g for each live part of a live item e of the type. #}
{% macro component_view(name, item_type) %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }} AS
{{ select_text(caller(), COMPONENT_COLUMNS) }}  FROM ZVAdminGroup.abmc_grouped_items AS g
  JOIN ZVAdminGroup.abmc_item_user AS e ON e.item_id = g.item_id
  JOIN ZVAdminGroup.abmc_item_user AS part ON part.item_id = g.sub_item_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = g.unit_id
 WHERE e.item_type = {{ item_type }}
   AND {{ live('e') }}
   AND {{ live('part') }};
go
{% endmacro %}
