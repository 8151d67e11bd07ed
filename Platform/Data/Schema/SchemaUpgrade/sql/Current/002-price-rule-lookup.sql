{# Statements 2 to 10: which price rules apply to a line, to items and to customers.

   A rule applies when all its scopes hold. A scope is (entity type, column, operator):
     entity type  1 item, 2 customer, 3 site, 4 sales rep, 5 job type, 6 coupon, 7 class,
                  98 customer custom field, 99 item custom field
     column       1 the record itself, 2 its type, 5 preferred vendor, 6 category; for custom fields their position
     operator     1 equals the scope's value, 6 is among the scope's details
   Rules of type 3 are those for transaction lines. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/price_rule_result.sql' import price_rule_columns %}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetPriceRuleIDs(
    IN itemId INT,
    IN customerId INT,
    IN classId INT,
    IN siteId INT,
    IN salesRepId INT,
    IN jobTypeId INT,
    IN couponCode VARCHAR(64),
    IN transDate DATE,
    IN quantity NUMERIC(20,5),
    IN categoryId INT DEFAULT 0,
    IN categoryEnabled BIT DEFAULT 0)
RESULT (
    {{ price_rule_columns() }})
BEGIN
    WITH line_fact (entity_type_id, column_id, entity_id) AS (
        SELECT 1, 1, itemId
        UNION ALL SELECT 1, 2, i.item_type FROM ZVAdminGroup.abmc_item_user AS i WHERE i.item_id = itemId
        UNION ALL SELECT 1, 5, i.preferred_vendor_id FROM ZVAdminGroup.abmc_item_user AS i WHERE i.item_id = itemId
        UNION ALL SELECT 1, 6, h.Category_Id
                    FROM ZVAdminGroup.GetCategoriesHierarchy(categoryId, 1) AS h
                   WHERE categoryEnabled = 1
        UNION ALL SELECT 2, 1, customerId
        UNION ALL SELECT 2, 2, c.customer_type_id
                    FROM ZVAdminGroup.abmc_customer_user AS c
                   WHERE c.customer_id = customerId
        UNION ALL SELECT 3, 1, siteId
        UNION ALL SELECT 4, 1, salesRepId
        UNION ALL SELECT 5, 1, jobTypeId
        UNION ALL SELECT 7, 1, classId
    ), custom_field (entity_type_id, column_id, field_value) AS (
        SELECT 99, price_rule_item_cf_id, field_value FROM ZVAdminGroup.abmc_price_rule_item_cf
        UNION ALL SELECT 98, price_rule_cust_cf_id, field_value FROM ZVAdminGroup.abmc_price_rule_cust_cf
    ), satisfied (price_rule_scope_id) AS (
        {# Compared as text: the same column holds coupon codes, which would not convert. #}
        SELECT s.price_rule_scope_id
          FROM ZVAdminGroup.abmc_price_rule_scope AS s
          JOIN line_fact AS f ON f.entity_type_id = s.entity_type_id AND f.column_id = s.column_id
         WHERE s.operator_id = 1 AND s.value = CAST(f.entity_id AS VARCHAR(11))
        UNION
        SELECT s.price_rule_scope_id
          FROM ZVAdminGroup.abmc_price_rule_scope AS s
          JOIN ZVAdminGroup.abmc_price_rule_scope_detail AS d ON d.price_rule_scope_id = s.price_rule_scope_id
          JOIN line_fact AS f ON f.entity_type_id = s.entity_type_id AND f.column_id = s.column_id
         WHERE s.operator_id = 6 AND d.entity_id = f.entity_id
        UNION
        SELECT s.price_rule_scope_id
          FROM ZVAdminGroup.abmc_price_rule_scope AS s
         WHERE s.entity_type_id = 6 AND s.column_id = 1 AND s.operator_id = 1 AND UPPER(s.value) = UPPER(couponCode)
        UNION
        SELECT s.price_rule_scope_id
          FROM ZVAdminGroup.abmc_price_rule_scope AS s
          JOIN ZVAdminGroup.abmc_price_rule_scope_detail AS d ON d.price_rule_scope_id = s.price_rule_scope_id
          JOIN custom_field AS f ON f.entity_type_id = s.entity_type_id AND f.column_id = s.column_id
         WHERE s.operator_id = 6 AND UPPER(d.value) = UPPER(f.field_value)
    ), tally (price_rule_id, failing) AS (
        {# Not COUNT(column): skipping a NULL would give the caller a warning. #}
        SELECT s.price_rule_id, SUM(CASE WHEN ok.price_rule_scope_id IS NULL THEN 1 ELSE 0 END)
          FROM ZVAdminGroup.abmc_price_rule_scope AS s
          LEFT JOIN satisfied AS ok ON ok.price_rule_scope_id = s.price_rule_scope_id
         GROUP BY s.price_rule_id
    )
    SELECT r.price_rule_id,
           r.name,
           r.price_rule_type,
           r.round_offset_amt,
           r.round_to_amount_amt,
           r.rounding_method_type,
           r.currency_id,
           r.description,
           r.from_date,
           r.to_date,
           r.qty_low,
           r.qty_max,
           r.calc_price_low,
           r.calc_price_max,
           CASE WHEN p.computed_price_amt IS NULL THEN r.calc_method_type ELSE 3 END,
           CASE WHEN p.computed_price_amt IS NULL THEN r.value_pct END,
           COALESCE(p.computed_price_amt, r.value_amt),
           r.unit_id,
           r.is_less_cost_bool,
           r.is_exclusive_bool,
           r.is_hidden_bool
      FROM ZVAdminGroup.abmc_price_rule AS r
      LEFT JOIN tally AS t ON t.price_rule_id = r.price_rule_id
      LEFT JOIN ZVAdminGroup.abmc_price_rule_item AS p ON p.price_rule_id = r.price_rule_id AND p.item_id = itemId
     WHERE (t.failing = 0 OR (t.price_rule_id IS NULL AND r.price_rule_type = 3))
       AND transDate BETWEEN r.from_date AND r.to_date
       AND r.is_deleted_bool = 0
       AND r.is_delete_pending_bool = 0
       AND r.is_hidden_bool = 0
       AND COALESCE(r.value_pct, r.value_amt, p.computed_price_amt) IS NOT NULL;
EXCEPTION
    WHEN OTHERS THEN
        RESIGNAL;
END;
go
{{ grant_execute('GetPriceRuleIDs', 'ZVUserGroup', 'archive_login') }}

{# What follows the parameters of a procedure that pairs rules with items or with customers.
   scopes: picks the list scopes `s` that concern this kind of record.
   The caller gives a query of (entity_id, price_rule_id, price_rule_scope_id), one row for each listed scope that a
   record satisfies; it reads the scopes with their details from `listed`.
   also_unscoped: what else must hold for a rule `r` without such scopes to go with every record.
   priced: which item prices `p` give the rule a value for the record `e`. #}
{% macro pairs(entity, scopes, priced, also_unscoped=none) %}
RESULT (
    Price_Rule_ID INTEGER,
    Entity_ID INTEGER,
    Price_Rule_Type SMALLINT,
    Is_Hidden SMALLINT,
    Price_Rule_Name VARCHAR(64),
    From_Date DATE,
    To_Date DATE)
BEGIN
    WITH relevant (price_rule_id, price_rule_scope_id, entity_type_id, column_id) AS (
        SELECT s.price_rule_id, s.price_rule_scope_id, s.entity_type_id, s.column_id
          FROM ZVAdminGroup.abmc_price_rule_scope AS s
         WHERE s.operator_id = 6
           AND ({{ scopes | join('\n                OR ') }})
    ), listed (price_rule_id, price_rule_scope_id, entity_type_id, column_id, entity_id, value) AS (
        SELECT s.price_rule_id, s.price_rule_scope_id, s.entity_type_id, s.column_id, d.entity_id, d.value
          FROM relevant AS s
          JOIN ZVAdminGroup.abmc_price_rule_scope_detail AS d ON d.price_rule_scope_id = s.price_rule_scope_id
    ), satisfied (entity_id, price_rule_id, price_rule_scope_id) AS (
{{ caller() }}    ), pair (entity_id, price_rule_id) AS (
        SELECT ok.entity_id, ok.price_rule_id
          FROM satisfied AS ok
          JOIN (SELECT price_rule_id, COUNT(*) AS scopes FROM relevant GROUP BY price_rule_id) AS needed
            ON needed.price_rule_id = ok.price_rule_id
         GROUP BY ok.entity_id, ok.price_rule_id, needed.scopes
        HAVING COUNT(*) = needed.scopes
        UNION ALL
        SELECT e.{{ entity }}_id, r.price_rule_id
          FROM ZVAdminGroup.abmc_price_rule AS r
         CROSS JOIN ZVAdminGroup.abmc_{{ entity }}_user AS e
         WHERE r.price_rule_id NOT IN (SELECT s.price_rule_id FROM relevant AS s)
    {% if also_unscoped %}
           AND {{ also_unscoped | trim | indent(15) }}
    {% endif %}
    )
    SELECT r.price_rule_id,
           e.{{ entity }}_id,
           r.price_rule_type,
           r.is_hidden_bool,
           r.name,
           r.from_date,
           r.to_date
      FROM pair
      JOIN ZVAdminGroup.abmc_price_rule AS r ON r.price_rule_id = pair.price_rule_id
      JOIN ZVAdminGroup.abmc_{{ entity }}_user AS e ON e.{{ entity }}_id = pair.entity_id
     WHERE COALESCE(e.is_deleted_bool, 0) = 0
       AND r.to_date >= COALESCE(fromDate, CAST('1901-01-01' AS DATE))
       AND r.from_date <= COALESCE(toDate, CAST('9999-12-31' AS DATE))
       AND r.is_deleted_bool = 0
       AND r.is_hidden_bool = 0
       AND r.price_rule_type = 3
       AND (COALESCE(r.value_pct, r.value_amt) IS NOT NULL
            OR EXISTS (SELECT 1
                         FROM ZVAdminGroup.abmc_price_rule_item AS p
                        WHERE p.price_rule_id = r.price_rule_id
                          AND {{ priced }}))
       AND (COALESCE({{ entity }}IdList, '') = ''
            OR e.{{ entity }}_id IN (SELECT CAST(ids.row_value AS INTEGER)
                                       FROM sa_split_list({{ entity }}IdList) AS ids
                                      WHERE TRIM(ids.row_value) <> ''))
     ORDER BY e.{{ entity }}_id, r.from_date DESC;
EXCEPTION
    WHEN OTHERS THEN
        RESIGNAL;
END;
go
{% endmacro %}

{# For `pairs`: the records that have a listed id in the given column. #}
{% macro listed_in(entity, column, entity_type, column_id) %}
        SELECT e.{{ entity }}_id, l.price_rule_id, l.price_rule_scope_id
          FROM listed AS l
          JOIN ZVAdminGroup.abmc_{{ entity }}_user AS e ON e.{{ column }} = l.entity_id
         WHERE l.entity_type_id = {{ entity_type }} AND l.column_id = {{ column_id }}
{%- endmacro %}

{# A rule for a list of customers of whom none is left applies to nobody. #}
{% set no_empty_customer_list %}
NOT EXISTS (
    SELECT 1
      FROM ZVAdminGroup.abmc_price_rule_scope AS s
     WHERE s.price_rule_id = r.price_rule_id
       AND s.entity_type_id = 2 AND s.column_id = 1 AND s.operator_id = 6
       AND NOT EXISTS (SELECT 1
                         FROM ZVAdminGroup.abmc_price_rule_scope_detail AS d
                         JOIN ZVAdminGroup.abmc_customer_user AS c ON c.customer_id = d.entity_id
                        WHERE d.price_rule_scope_id = s.price_rule_scope_id AND COALESCE(c.is_deleted_bool, 0) = 0))
{% endset %}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetPriceRuleItemPairs(
    IN itemIdList VARCHAR(32000),
    IN itemTypeList VARCHAR(32000),
    IN prefVendorList VARCHAR(32000),
    IN fromDate DATE,
    IN toDate DATE,
    IN categoryEnabled BIT DEFAULT 0)
{% call pairs('item',
              scopes=['s.entity_type_id = 1 AND s.column_id IN (1, 2, 5, 6)'],
              priced='p.item_id = e.item_id AND p.computed_price_amt IS NOT NULL',
              also_unscoped=no_empty_customer_list) %}
{{ listed_in('item', 'item_id', 1, 1) }}
        UNION
{{ listed_in('item', 'item_type', 1, 2) }}
        UNION
{{ listed_in('item', 'preferred_vendor_id', 1, 5) }}
        UNION
        SELECT e.item_id, l.price_rule_id, l.price_rule_scope_id
          FROM listed AS l,
               ZVAdminGroup.abmc_categories AS c,
               LATERAL(ZVAdminGroup.GetCategoriesHierarchy(c.category_id, 0)) AS h,
               ZVAdminGroup.abmc_item_user AS e
         WHERE categoryEnabled = 1
           AND l.entity_type_id = 1 AND l.column_id = 6
           AND c.category_id = l.entity_id
           AND e.category_id = h.Category_Id
{% endcall %}
{{ grant_execute('GetPriceRuleItemPairs', 'ZVUserGroup', 'archive_login') }}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetPriceRuleCustomerPairs(
    IN customerIdList VARCHAR(32000),
    IN customerTypeList VARCHAR(32000),
    IN fromDate DATE,
    IN toDate DATE)
{% call pairs('customer',
              scopes=['s.entity_type_id = 2 AND s.column_id IN (1, 2)',
                      's.entity_type_id IN (4, 5) AND s.column_id = 1',
                      's.entity_type_id = 98'],
              priced='p.computed_price_amt <> 0') %}
{{ listed_in('customer', 'customer_id', 2, 1) }}
        UNION
{{ listed_in('customer', 'customer_type_id', 2, 2) }}
        UNION
{{ listed_in('customer', 'sales_rep_id', 4, 1) }}
        UNION
{{ listed_in('customer', 'job_type_id', 5, 1) }}
        UNION
        SELECT e.customer_id, l.price_rule_id, l.price_rule_scope_id
          FROM listed AS l
          JOIN ZVAdminGroup.v_price_rule_customer_cf AS f
            ON f.cf_id = l.column_id AND UPPER(f.field_value) = UPPER(l.value)
          JOIN ZVAdminGroup.abmc_customer_user AS e ON e.customer_abm_id = f.customer_ref_id
         WHERE l.entity_type_id = 98
{% endcall %}
{{ grant_execute('GetPriceRuleCustomerPairs', 'ZVUserGroup', 'archive_login') }}
