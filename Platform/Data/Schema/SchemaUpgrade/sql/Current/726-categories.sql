{# Statements 726 to 731: the repair of the item categories' numbering, and the walk through their tree. #}
{% from 'Macros/grants.sql' import grant_execute %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.CategoryCleanUp()
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE v_id INTEGER;
    DECLARE v_last_id INTEGER;
    DECLARE v_count INTEGER;

    SAVEPOINT category_clean_up;
    SELECT MIN(category_id), MAX(category_id), COUNT(*)
      INTO v_id, v_last_id, v_count
      FROM ZVAdminGroup.abmc_categories;

    WHILE v_count <> v_last_id AND v_id < v_last_id LOOP
        IF NOT EXISTS (SELECT 1 FROM ZVAdminGroup.abmc_categories WHERE category_id = v_id) THEN
            INSERT INTO ZVAdminGroup.abmc_categories
                (category_id, category_name, category_desc, parent_id, sublevel,
                 is_hidden_bool, is_delete_pending_bool, is_deleted_bool, display_index_next)
            VALUES (v_id, NULL, NULL, NULL, 0, 0, 0, 1, 0);
        END IF;
        SET v_id = v_id + 1;
    END LOOP;

    -- Files from before release 33.0 R3 keep a root row. A user may call any other category "Root" too.
    IF v_count >= 2 AND EXISTS (SELECT 1
                                  FROM ZVAdminGroup.abmc_categories
                                 WHERE category_name = 'Root' AND category_id = 1 AND parent_id IS NULL) THEN
        UPDATE ZVAdminGroup.abmc_categories
           SET category_id = category_id - 1,
               parent_id = NULLIF(parent_id, 1) - 1,
               sublevel = sublevel - 1;
        DELETE FROM ZVAdminGroup.abmc_categories WHERE category_id = 0;
        UPDATE ZVAdminGroup.abmc_item_user
           SET category_id = CASE WHEN category_id > 1 THEN category_id - 1 ELSE 1 END;
    END IF;
    COMMIT;
    RETURN 1;
EXCEPTION
    WHEN OTHERS THEN
        BEGIN
            ROLLBACK TO SAVEPOINT category_clean_up;
            RETURN 0;
        EXCEPTION
            -- A deadlock has already undone the whole transaction, savepoint and all.
            WHEN OTHERS THEN
                RETURN 0;
        END;
END
go
{{ grant_execute('CategoryCleanUp', 'ZVUserGroup', 'archive_login') }}

{% macro walk(link) %}
        WITH RECURSIVE reached (category_id, parent_id) AS (
            SELECT c.category_id, c.parent_id
              FROM ZVAdminGroup.abmc_categories AS c
             WHERE c.category_id = categoryId
            UNION ALL
            SELECT c.category_id, c.parent_id
              FROM reached AS r
              JOIN ZVAdminGroup.abmc_categories AS c ON {{ link }}
        )
        SELECT r.category_id FROM reached AS r;
{%- endmacro %}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetCategoriesHierarchy(
    IN categoryId INTEGER DEFAULT 0,
    IN searchAncestors BIT DEFAULT 0)
RESULT (Category_Id INTEGER)
BEGIN
    IF searchAncestors = 1 THEN
{{ walk('c.category_id = r.parent_id') }}
    ELSE
{{ walk('c.parent_id = r.category_id') }}
    END IF;
END
go
{{ grant_execute('GetCategoriesHierarchy', 'ZVUserGroup', 'archive_login') }}
