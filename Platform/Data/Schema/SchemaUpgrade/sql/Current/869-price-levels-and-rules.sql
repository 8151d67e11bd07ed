{# Statements 869 to 877: price levels and price rules. A rule e of type 3 prices transaction lines, and one of type 4
   is a quantity discount. #}
{% from 'Macros/Advanced/columns.sql' import decode, define, full_name, id, numeric, reference, select %}
{% from 'Macros/Advanced/lists.sql' import LIST_COLUMNS, list_view %}
{% from 'Macros/report_views.sql' import live %}

{% set PRICE_COLUMNS = dict(LIST_COLUMNS) %}
{% call define(PRICE_COLUMNS) %}
    e.price_rule_id AS PriceRuleListID
    {{ decode('e.price_rule_type', {3: 'Per LineItem', 4: 'Qty Discount'}, 'None') }} AS PriceRuleType
    {{ id('currency.currency_id') }} AS CurrencyListID
    CASE WHEN COALESCE(currency.currency_id, 0) = 0 THEN 'No Currency Set' ELSE currency.name END AS CurrencyFullName
    e.value_pct AS Percentage
    e.value_amt AS Amount
    e.round_offset_amt AS RoundOffset
    e.round_to_amount_amt AS RoundToAmount
    {{ decode('e.rounding_method_type', {
        0: 'ROUND_NONE', 1: 'ROUND_UP', 2: 'ROUND_NEAREST', 3: 'ROUND_DOWN'}, 'None') }} AS RoundingMethodType
{% endcall %}

{% set RULE_TERMS %}
    RoundOffset
    RoundToAmount
    RoundingMethodType
    e.description AS Description
    {{ decode('e.calc_method_type', {
        1: 'Over List Price', 2: 'Over Cost', 3: 'Fixed Amount'}, 'NONE') }} AS CalculationMethodType
    e.from_date AS FromDate
    e.to_date AS ToDate
    e.qty_low AS QtyLow
    e.qty_max AS QtyMax
    e.calc_price_low AS CalculatedPriceLow
    e.calc_price_max AS CalculatedPriceMax
    e.is_less_cost_bool AS IsLessCost
    e.is_exclusive_bool AS IsExclusive
{% endset %}

{% set CURRENCY_JOIN %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_currency AS currency ON currency.currency_id = e.currency_id
{% endset %}

{% call list_view('PriceLevel', 'abmc_price_level', 'price_level_id', CURRENCY_JOIN, standard=PRICE_COLUMNS) %}
    Name
    {{ decode('e.price_level_type', {0: 'Fixed Percentage', 1: 'Per Item'}, 'None') }} AS PriceLevelType
    CASE WHEN e.price_level_type = 0 THEN e.value_pct END AS PriceLevelFixedPercentage
    IsActive
    CurrencyListID
    currency.name AS CurrencyFullName
    RoundOffset
    RoundToAmount
    RoundingMethodType
{% endcall %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_PriceLevelItem AS
{% call select(LIST_COLUMNS) %}
    price_level.price_level_id AS PriceLevelListID
    price_level.name AS PriceLevelFullName
    {{ reference('Item', 'item', 'i.item_id') }}
    TimeCreated
    TimeModified
    e.computed_price_amt AS CustomPrice
    e.computed_price_pct AS CustomPricePercent
{% endcall %}
  FROM ZVAdminGroup.abmc_price_level_item AS e
  JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = e.item_id
  JOIN ZVAdminGroup.abmc_price_level AS price_level ON price_level.price_level_id = e.price_level_id;
go

{# A condition on a customer's custom field (entity 98) counts the fields from 0 in column_id. #}
CREATE OR REPLACE VIEW ZVAdminGroup.v_PriceRuleScope AS
WITH fields AS (
    SELECT f.name, ROW_NUMBER() OVER (ORDER BY f.position) - 1 AS column_id
      FROM ZVAdvancedReportGroup.v_NameCustomFieldsDefs AS f),
details AS (
    SELECT d.price_rule_scope_id, NULLIF(LIST(d."value", ', ' ORDER BY d."value"), '') AS listed
      FROM ZVAdminGroup.abmc_price_rule_scope_detail AS d
     GROUP BY d.price_rule_scope_id)
{% call select(PRICE_COLUMNS) %}
    s.price_rule_id AS PriceRuleID
    s.price_rule_scope_id AS PriceRuleConditionID
    s.price_rule_scope_id AS PriceRuleConditionListID
    PriceRuleListID
    TimeCreated
    TimeModified
    {{ decode('s.entity_type_id', {
        1: 'Item', 2: 'Customer', 3: 'Site', 4: 'Sales Rep', 5: 'Job Type', 6: 'Coupon Code', 7: 'Class',
        98: 'Customer - Custom Field', 99: 'Item - Custom Field'}, 'N/A') }} AS entity
    CASE WHEN s.entity_type_id = 98 THEN fields.name
         ELSE {{ decode('s.column_id', {
             1: 'Name', 2: 'Type', 3: 'Name', 5: 'Preferred Vendor', 6: 'Coupon Code'}, 'N/A') }} END AS column
    {{ decode('s.operator_id', {
        1: 'EQ', 2: 'NE', 3: 'LIKE', 4: 'IN', 5: 'NOT IN', 6: 'IN LIST', 7: 'NOT IN LIST'}, 'N/A') }} AS operator
    CASE WHEN s."value" IS NOT NULL AND s.entity_type_id = 2 AND s.column_id = 2 THEN customer_type.name
         WHEN s."value" IS NOT NULL THEN s."value"
         WHEN s.entity_type_id = 98 THEN details.listed
         WHEN details.price_rule_scope_id IS NULL THEN '-NONE-' END AS value
{% endcall %}
  FROM ZVAdminGroup.abmc_price_rule_scope AS s
  JOIN ZVAdminGroup.abmc_price_rule AS e ON e.price_rule_id = s.price_rule_id
  LEFT OUTER JOIN fields ON fields.column_id = s.column_id
  LEFT OUTER JOIN details ON details.price_rule_scope_id = s.price_rule_scope_id
  {# Compared as text, since the values of other conditions are not numbers. #}
  LEFT OUTER JOIN ZVAdminGroup.abmc_customer_type AS customer_type ON STRING(customer_type.customer_type_id) = s."value"
 WHERE e.price_rule_type = 3 AND {{ live('e') }};
go

{% set condition_value = 'COALESCE(s."value", details.listed)' %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_PriceRuleCondition AS
WITH detail_names AS (
    SELECT d.price_rule_scope_id,
           CASE WHEN s.entity = 'Item' AND s."column" = 'Type'
                THEN {{ decode('d.entity_id', {
                    0: 'Service', 1: 'Inventory Part', 2: 'Inventory Assembly', 3: 'Non-inventory Part',
                    5: 'Other Charge'}) }}
                WHEN s.entity = 'Customer' AND s."column" = 'Type' THEN customer_type.name
                WHEN s.entity = 'Job Type' AND s."column" = 'Name' THEN job_type.name
                WHEN s.entity = 'Sales Rep' AND s."column" = 'Name' AND person.id IS NOT NULL
                THEN person.name_type || ': ' || person.name || '(' || rep.initials || ')' END AS detail_name
      FROM ZVAdminGroup.v_PriceRuleScope AS s
      JOIN ZVAdminGroup.abmc_price_rule_scope_detail AS d ON d.price_rule_scope_id = s.PriceRuleConditionID
      LEFT OUTER JOIN ZVAdminGroup.abmc_customer_type AS customer_type ON customer_type.customer_type_id = d.entity_id
      LEFT OUTER JOIN ZVAdminGroup.abmc_job_type AS job_type ON job_type.job_type_id = d.entity_id
      LEFT OUTER JOIN ZVAdminGroup.abmc_sales_rep AS rep ON rep.sales_rep_id = d.entity_id
      LEFT OUTER JOIN ZVReportAdminGroup.v_lst_names AS person ON person.id = rep.name_id),
details AS (
    SELECT d.price_rule_scope_id, LIST(d.detail_name, ', ' ORDER BY d.detail_name) AS listed
      FROM detail_names AS d
     WHERE d.detail_name IS NOT NULL
     GROUP BY d.price_rule_scope_id)
{% call select(PRICE_COLUMNS) %}
    PriceRuleListID
    s.PriceRuleConditionListID AS PriceRuleConditionListID
    Name
    PriceRuleType
    CurrencyListID
    CurrencyFullName
    Percentage
    Amount
    s.entity AS Entity
    COALESCE(s."column", 'Name') AS Column
    CASE WHEN {{ condition_value }} IS NULL THEN s.operator ELSE 'EQ' END AS Operator
    {{ condition_value }} AS Value
    {{ RULE_TERMS }}
    IsActive
    TimeCreated
    TimeModified
{% endcall %}
  FROM ZVAdminGroup.v_PriceRuleScope AS s
  JOIN ZVAdminGroup.abmc_price_rule AS e ON e.price_rule_id = s.PriceRuleID
{{ CURRENCY_JOIN }}  LEFT OUTER JOIN details ON details.price_rule_scope_id = s.PriceRuleConditionID;
go

{% macro detail_of(entity, column) -%}
d."value" IS NULL AND s.entity_type_id = {{ entity }} AND s.column_id = {{ column }}
{%- endmacro %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_PriceRuleConditionDetail AS
{% call select() %}
    d.price_rule_scope_id AS PriceRuleConditionListID
    {{ decode('s.entity_type_id', {1: 'Item', 2: 'Customer'}) }} AS Entity
    CASE WHEN s.entity_type_id = 1 THEN {{ decode('s.column_id', {1: 'Item Name', 5: 'Preferred Vendor'}) }}
         WHEN s.column_id = 1 THEN 'Customer Name' END AS Column
    COALESCE(item.item_id, vendor.vendor_id, customer.customer_id) AS EntityListID
    COALESCE({{ full_name('item', 'item.item_id') }}, vendor.name,
             {{ full_name('customer', 'customer.customer_id') }}) AS EntityFullName
{% endcall %}
  FROM ZVAdminGroup.abmc_price_rule_scope_detail AS d
  JOIN ZVAdminGroup.abmc_price_rule_scope AS s ON s.price_rule_scope_id = d.price_rule_scope_id
  JOIN ZVAdminGroup.abmc_price_rule AS e ON e.price_rule_id = s.price_rule_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS item ON item.item_id = d.entity_id AND {{ detail_of(1, 1) }}
  LEFT OUTER JOIN ZVAdminGroup.abmc_vendor_user AS vendor ON vendor.vendor_id = d.entity_id AND {{ detail_of(1, 5) }}
  LEFT OUTER JOIN ZVAdminGroup.abmc_customer_user AS customer
    ON customer.customer_id = d.entity_id AND {{ detail_of(2, 1) }}
 WHERE s.entity_type_id IN (1, 2) AND s.column_id IN (1, 5) AND e.price_rule_type = 3 AND {{ live('e') }};
go

{# A note has a group of fields for each rule. Groups are separated by "^^", and a field stands between two "^". #}
{% macro note_field(number) -%}
REPLACE(REGEXP_SUBSTR('^' || piece.row_value || '^', '\^[^\^]+\^', 1, {{ number }}), '^', '')
{%- endmacro %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_PriceRuleNote AS
SELECT n.price_rule_note_id AS PriceRuleNoteID,
       {{ note_field(2) }} AS PriceRuleName,
       {{ note_field(3) }} AS PriceRuleDescription,
       {{ note_field(4) }} AS PriceRuleFormula
  FROM ZVAdminGroup.abmc_price_rule_note AS n,
       LATERAL(sa_split_list(SUBSTR(n.note, LOCATE(n.note, '^') + 1, GREATER(LENGTH(n.note) - 3, 0)), '^^')) AS piece;
go

{% macro item_prices_view(name, rule_type) %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }} AS
SELECT e.price_rule_id AS PriceRuleListID,
       e.name AS PriceRuleFullName,
       i.item_id AS ItemListID,
       {{ full_name('item', 'i.item_id') }} AS ItemFullName,
       {{ numeric('price.computed_price_amt') }} AS ComputedPrice
  FROM ZVAdminGroup.abmc_price_rule_item AS price
  JOIN ZVAdminGroup.abmc_price_rule AS e ON e.price_rule_id = price.price_rule_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = price.item_id
 WHERE e.price_rule_type = {{ rule_type }} AND {{ live('e') }};
go
{% endmacro %}

{{ item_prices_view('PriceRuleOverrides', rule_type=3) }}

{# A rule is repeated for each of its items. #}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_PriceRuleQtyDiscount AS
{% call select(PRICE_COLUMNS) %}
    PriceRuleListID
    TimeCreated
    TimeModified
    Name
    PriceRuleType
    CurrencyListID
    CurrencyFullName
    {{ RULE_TERMS }}
    Percentage
    Amount
{% endcall %}
  FROM ZVAdminGroup.abmc_price_rule AS e
  LEFT OUTER JOIN ZVAdminGroup.abmc_price_rule_item AS price ON price.price_rule_id = e.price_rule_id
{{ CURRENCY_JOIN }} WHERE e.price_rule_type = 4 AND {{ live('e') }};
go

{{ item_prices_view('PriceRuleQtyDiscountItem', rule_type=4) }}
