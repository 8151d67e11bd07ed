{# The name of a list entry's topmost ancestor. Installed by 21.0 and 22.2, dropped again by 25.4. #}
{% macro topmost_name(table, key, id, name, width) %}
(IN {{ id }} INTEGER)
RETURNS VARCHAR({{ width }})
BEGIN
    DECLARE {{ name }} VARCHAR({{ width }});
    SET {{ name }} = NULL;

    ancestors:
    WHILE {{ id }} <> 0 LOOP
        SELECT parent_id,
               name
        INTO {{ id }}, {{ name }}
        FROM {{ table }}
        WHERE {{ key }} = {{ id }};
        IF SQLCODE <> 0 THEN
            LEAVE ancestors;
        END IF;
    END LOOP ancestors;

    RETURN {{ name }};
END
{% endmacro %}
-- name: kTopmostItemName
{{ topmost_name('abmc_item_user', 'item_id', 'p_item_id', 'v_item_name', 32) }}
go

-- name: kTopmostNameName
{{ topmost_name('abmc_customer_user', 'customer_id', 'p_id', 'v_name', 42) }}
go
