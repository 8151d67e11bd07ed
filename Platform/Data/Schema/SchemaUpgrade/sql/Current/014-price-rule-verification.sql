{# Statements 14 to 32: checks of the price-rule tables. fixIt 0 verifies, 1 also repairs; the answer 1 means sound. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/verification.sql' import check, log, log_errors %}

{# The lists whose records a scope can name: entity, its table, entity type. #}
{% set entities = [('item', 'item_user', 1), ('customer', 'customer_user', 2), ('site', 'site', 3),
                   ('sales_rep', 'sales_rep', 4), ('job_type', 'job_type', 5), ('class', 'class', 7)] %}

{% set delete_item =
    'DELETE FROM ZVAdminGroup.abmc_price_rule_item WHERE price_rule_id = ruleId AND item_id = recNum' %}
{% set delete_scope = 'DELETE FROM ZVAdminGroup.abmc_price_rule_scope WHERE price_rule_scope_id = recNum' %}

{# The scope stays when its details go: without it the rule would apply more widely. #}
{% set known_entity %}
{% for entity, table, type in entities %}
(entity = '{{ entity }}' AND entity_table = '{{ table }}' AND entity_type = {{ type }})
{{- '\n              OR ' if not loop.last }}
{%- endfor %}
{% endset %}
{% set record = "'A record (rule: ' || ruleName || ') referencing deleted ' || entity || ' with RecNum ' || recNum" %}
{% call(pass) check('VerifyPriceRulesReferenceDeletedEntities',
    parameters='IN fixIt INTEGER, IN entity VARCHAR(16), IN entity_table VARCHAR(32), IN entity_type INTEGER',
    accepts=known_entity,
    found=record ~ " || ' found in price_rule_scope_detail.'",
    found_summary="foundCount || ' record(s) referencing deleted ' || entity || '(s) found.'",
    repair='DELETE FROM ZVAdminGroup.abmc_price_rule_scope_detail WHERE price_rule_scope_detail_id = detailId',
    repaired=record ~ " || ' deleted from price_rule_scope_detail.'",
    repaired_summary="foundCount || ' record(s) referencing deleted ' || entity || '(s) deleted.'") %}
    SELECT r.name AS ruleName, d.entity_id AS recNum, d.price_rule_scope_detail_id AS detailId
      FROM ZVAdminGroup.abmc_price_rule_scope_detail AS d
      JOIN ZVAdminGroup.abmc_price_rule_scope AS s ON s.price_rule_scope_id = d.price_rule_scope_id
      JOIN ZVAdminGroup.abmc_price_rule AS r ON r.price_rule_id = s.price_rule_id
      JOIN (
    {% for entity, table, type in entities %}
        {{ 'UNION ALL ' if not loop.first }}SELECT {{ type }}, {{ entity }}_id
          FROM ZVAdminGroup.abmc_{{ table }} WHERE is_deleted_bool = 1
    {% endfor %}
      ) AS gone (entity_type_id, entity_id) ON gone.entity_type_id = s.entity_type_id AND gone.entity_id = d.entity_id
     WHERE s.entity_type_id = entity_type AND s.column_id = 1
{% endcall %}

{% set record = "'A record (rule: ' || ruleName || ') referencing deleted item with RecNum ' || recNum" %}
{% call(pass) check('VerifyPriceRulesReferenceDeletedItems',
    found=record ~ " || ' found in price_rule_item.'",
    found_summary="foundCount || ' record(s) referencing deleted items found.'",
    repair=delete_item,
    repaired=record ~ " || ' deleted from price_rule_item.'",
    repaired_summary="foundCount || ' record(s) referencing deleted items deleted.'") %}
    SELECT r.name AS ruleName, p.price_rule_id AS ruleId, p.item_id AS recNum
      FROM ZVAdminGroup.abmc_price_rule_item AS p
      JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = p.item_id
      LEFT JOIN ZVAdminGroup.abmc_price_rule AS r ON r.price_rule_id = p.price_rule_id
     WHERE i.is_deleted_bool = 1
{% endcall %}

{% set record %}
'"' || ruleName || '" referencing an item "' || itemName || '" with RecNum ' || recNum
{%- endset %}
{% call(pass) check('VerifyPriceRulesDeletedRuleToItem',
    found="'A deleted rule: ' || " ~ record ~ " || ' found.'",
    found_summary="foundCount || ' record(s) for deleted rules, referencing items, found in price_rule_item.'",
    repair=delete_item,
    repaired="'A record for deleted rule: ' || " ~ record ~ " || ' deleted from price_rule_item.'",
    repaired_summary="foundCount || ' record(s) for deleted rules, referencing items, deleted from price_rule_item.'"
) %}
    SELECT r.name AS ruleName, i.name AS itemName, p.price_rule_id AS ruleId, p.item_id AS recNum
      FROM ZVAdminGroup.abmc_price_rule_item AS p
      JOIN ZVAdminGroup.abmc_price_rule AS r ON r.price_rule_id = p.price_rule_id
      {{ 'LEFT ' if pass == 'repair' }}JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = p.item_id
     WHERE r.is_deleted_bool = 1
{% endcall %}

{# A scope's details go with it, through their foreign key. #}
{% set record = "'A record for deleted rule: \"' || ruleName || '\"'" %}
{% call(pass) check('VerifyPriceRulesDeletedRuleToScope',
    found=record ~ " || ' referencing  scope record with RecNum ' || recNum || ' found in price_rule_scope.'",
    found_summary="foundCount || ' record(s) for deleted rules, referencing scopes, found in price_rule_scope.'",
    repair=delete_scope,
    repaired=record ~ " || ', referencing scope record with RecNum ' || recNum || ' deleted from price_rule_scope.'",
    repaired_summary="foundCount || ' record(s) for deleted rules, referencing scopes, deleted from price_rule_scope.'"
) %}
    SELECT r.name AS ruleName, s.price_rule_scope_id AS recNum
      FROM ZVAdminGroup.abmc_price_rule_scope AS s
      JOIN ZVAdminGroup.abmc_price_rule AS r ON r.price_rule_id = s.price_rule_id
     WHERE r.is_deleted_bool = 1
{% endcall %}

{% call(pass) check('VerifyPriceRulesOrphanScopes',
    found="'A scope record with RecNum ' || recNum || ' with no parent Price Rules found in price_rule_scope.'",
    found_summary="foundCount || ' record(s) with no parent Price Rules found in price_rule_scope.'",
    repair=delete_scope,
    repaired="'A record with no parent Price Rules with RecNum ' || recNum || ' deleted from price_rule_scope.'",
    repaired_summary="foundCount || ' record(s) for scopes with no parent Price Rules, deleted from price_rule_scope.'"
) %}
    SELECT s.price_rule_scope_id AS recNum
      FROM ZVAdminGroup.abmc_price_rule_scope AS s
     WHERE NOT EXISTS (SELECT 1 FROM ZVAdminGroup.abmc_price_rule AS r WHERE r.price_rule_id = s.price_rule_id)
{% endcall %}

{% set record = "' for rule ' || ruleId || ' and item ' || recNum" %}
{% call(pass) check('VerifyPriceRulesOrphanItems',
    found="'A price rule item record' || " ~ record ~ " || ' with no parent Price Rules found in price_rule_item.'",
    found_summary="foundCount || ' record(s) with no parent Price Rules found in price_rule_item.'",
    repair=delete_item,
    repaired="'A record with no parent Price Rules' || " ~ record ~ " || ' deleted from price_rule_item.'",
    repaired_summary="foundCount || ' record(s) with no parent Price Rules, deleted from price_rule_item.'") %}
    SELECT p.price_rule_id AS ruleId, p.item_id AS recNum
      FROM ZVAdminGroup.abmc_price_rule_item AS p
     WHERE NOT EXISTS (SELECT 1 FROM ZVAdminGroup.abmc_price_rule AS r WHERE r.price_rule_id = p.price_rule_id)
{% endcall %}

{% call(pass) check('VerifyPriceRulesInListOperator',
    found="'A record of not IN_LIST type (rule: ' || ruleName"
          ~ " || '), but referencing details, found in price_rule_scope with RecNum ' || recNum || '.'",
    found_summary="foundCount || ' record(s) of not IN_LIST type, but referencing details, found.'",
    repair='DELETE FROM ZVAdminGroup.abmc_price_rule_scope_detail WHERE price_rule_scope_id = recNum',
    repaired="'Details referenced in a record of not IN_LIST type (rule: ' || ruleName"
             ~ " || '), found in price_rule_scope with RecNum ' || recNum || ' and deleted.'",
    repaired_summary="'For ' || foundCount || ' scope record(s) the referenced detail(s) deleted.'") %}
    SELECT r.name AS ruleName, s.price_rule_scope_id AS recNum
      FROM ZVAdminGroup.abmc_price_rule_scope AS s
      LEFT JOIN ZVAdminGroup.abmc_price_rule AS r ON r.price_rule_id = s.price_rule_id
     WHERE s.operator_id <> 6
       AND EXISTS (SELECT 1
                     FROM ZVAdminGroup.abmc_price_rule_scope_detail AS d
                    WHERE d.price_rule_scope_id = s.price_rule_scope_id)
{% endcall %}

{# Holds the place of checks of business rules; there are none so far. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifyPriceRulesDeclaration(IN fixIt INTEGER)
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    RETURN 1;
END;
go
{{ grant_execute('VerifyPriceRulesDeclaration', 'ZVUserGroup') }}

CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifyPriceRules(IN fixIt INTEGER)
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE sound BIT = 1;
    DECLARE errorLine VARCHAR(1000);

    DELETE FROM ZVAdminGroup.t_verify_log;
    {{ log("'Beginning Verify/Rebuild for Price Rules'") }}

    {% for entity, table, type in entities %}
    SET sound = sound
        & ZVAdminGroup.VerifyPriceRulesReferenceDeletedEntities(fixIt, '{{ entity }}', '{{ table }}', {{ type }});
    {% endfor %}
    {% for name in ['ReferenceDeletedItems', 'DeletedRuleToScope', 'DeletedRuleToItem', 'OrphanScopes', 'OrphanItems',
                    'InListOperator', 'Declaration'] %}
    SET sound = sound & ZVAdminGroup.VerifyPriceRules{{ name }}(fixIt);
    {% endfor %}

    {{ log("'Ending Verify/Rebuild for Price Rules'") }}
    RETURN sound;
{{ log_errors('VerifyPriceRules') }}
END;
go
{{ grant_execute('VerifyPriceRules', 'ZVUserGroup', 'archive_login') }}
