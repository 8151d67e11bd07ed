{# Statements 11 to 13: turns each price level into a price rule for the customers who have that level. #}
{% from 'Macros/grants.sql' import grant_execute %}

{% set stamp_columns = 'db_created_tms, db_modified_tms, timestamp_tms, modtimestamp_tms' %}
{% set stamps = 'utcNow, utcNow, secondsNow, secondsNow' %}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.MigratePriceLevelsToRules()
RESULT (numRules INTEGER, numScopes INTEGER, numDetails INTEGER, numSkipped INTEGER)
BEGIN
    DECLARE ruleCount INTEGER = 0;
    DECLARE scopeCount INTEGER = 0;
    DECLARE detailCount INTEGER = 0;
    DECLARE skippedCount INTEGER = 0;
    DECLARE ruleId INTEGER;
    DECLARE scopeId INTEGER;
    DECLARE ruleName VARCHAR(64);
    DECLARE ruleDescription VARCHAR(65);
    DECLARE bracketAt INTEGER;
    DECLARE digits VARCHAR(64);
    DECLARE utcNow TIMESTAMP;
    DECLARE secondsNow INTEGER;

    DELETE FROM ZVAdminGroup.t_verify_log;
    SET utcNow = CURRENT UTC TIMESTAMP;
    SET secondsNow = DATEDIFF(second, CAST('1970-01-01' AS TIMESTAMP), utcNow);
    SELECT COALESCE(MAX(price_rule_id), 0) + 1 INTO ruleId FROM ZVAdminGroup.abmc_price_rule;

    FOR levels AS levelCursor CURSOR FOR
        SELECT price_level_id AS levelId, name AS levelName, price_level_type AS levelType
          FROM ZVAdminGroup.abmc_price_level
         WHERE COALESCE(is_deleted_bool, 0) = 0
           AND COALESCE(is_delete_pending_bool, 0) = 0
           AND migrated_to_rules_bool = 0
    DO
        -- A name that is taken counts up: Retail, Retail[1], Retail[2].
        SET ruleName = levelName;
        SET ruleDescription = NULL;
        WHILE EXISTS (SELECT 1 FROM ZVAdminGroup.abmc_price_rule WHERE name = ruleName) LOOP
            SET bracketAt = LOCATE(ruleName, '[', -1);
            SET digits = '';
            IF bracketAt > 0 AND RIGHT(ruleName, 1) = ']' THEN
                SET digits = SUBSTR(ruleName, bracketAt + 1, LENGTH(ruleName) - bracketAt - 1);
            END IF;
            IF digits <> '' AND digits NOT LIKE '%[^0-9]%' THEN
                SET ruleName = LEFT(ruleName, bracketAt) || (CAST(digits AS NUMERIC(30,0)) + 1) || ']';
            ELSE
                SET ruleName = ruleName || '[1]';
            END IF;
            SET ruleDescription = 'Converted from Price Level: ' || levelName;
        END LOOP;

        INSERT INTO ZVAdminGroup.abmc_price_rule
               (price_rule_id, name, description, from_date, price_rule_type, company_id, migrated_from_level_id,
                is_hidden_bool, value_pct, round_offset_amt, round_to_amount_amt, rounding_method_type, currency_id,
                {{ stamp_columns }})
        SELECT ruleId, ruleName, ruleDescription, CURRENT DATE, 3, 0, levelId,
               is_hidden_bool, value_pct, round_offset_amt, round_to_amount_amt, rounding_method_type, currency_id,
               {{ stamps }}
          FROM ZVAdminGroup.abmc_price_level
         WHERE price_level_id = levelId;
        SET ruleCount = ruleCount + 1;

        -- The customer (2) itself (1) is in the list (6).
        INSERT INTO ZVAdminGroup.abmc_price_rule_scope
               (price_rule_id, entity_type_id, column_id, operator_id,
                {{ stamp_columns }})
        VALUES (ruleId, 2, 1, 6, {{ stamps }});
        SET scopeId = @@IDENTITY;
        SET scopeCount = scopeCount + 1;

        INSERT INTO ZVAdminGroup.abmc_price_rule_scope_detail (price_rule_scope_id, entity_id, company_id)
        SELECT scopeId, customer_id, 0 FROM ZVAdminGroup.abmc_customer_user WHERE price_level_id = levelId;
        SET detailCount = detailCount + @@ROWCOUNT;

        -- A level with prices per item. A rule can hold amounts for single items, but not percentages.
        IF levelType = 1 THEN
            INSERT INTO ZVAdminGroup.abmc_price_rule_item
                   (price_rule_id, item_id, computed_price_amt, company_id,
                    {{ stamp_columns }})
            SELECT ruleId, item_id, computed_price_amt, 0, {{ stamps }}
              FROM ZVAdminGroup.abmc_price_level_item
             WHERE price_level_id = levelId AND computed_price_pct IS NULL;
            SET detailCount = detailCount + @@ROWCOUNT;

            INSERT INTO ZVAdminGroup.t_verify_log (log_line)
            SELECT 'Price level item overriding prices skipped for price level ID = ' || levelId
                   || ' and item ID = ' || item_id || ' due to  item price defined as ' || computed_price_pct || '%.'
              FROM ZVAdminGroup.abmc_price_level_item
             WHERE price_level_id = levelId AND computed_price_pct IS NOT NULL
             ORDER BY item_id;
            SET skippedCount = skippedCount + @@ROWCOUNT;
        END IF;

        SET ruleId = ruleId + 1;
    END FOR;

    UPDATE ZVAdminGroup.abmc_price_level SET migrated_to_rules_bool = 1, modtimestamp_tms = secondsNow;

    SELECT ruleCount, scopeCount, detailCount, skippedCount;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'MigratePriceLevelsToRules failed. SQLCODE = ' || SQLCODE TO CLIENT DEBUG ONLY;
        RESIGNAL;
END;
go
{{ grant_execute('MigratePriceLevelsToRules', 'ZVUserGroup', 'archive_login') }}
