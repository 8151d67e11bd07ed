{# A price-level item keeps only the computed price that fits the way its item is priced. #}

{# db_created_tms is stamped by every update that does not name it. #}
{% macro clear(column, condition) %}
BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';

    UPDATE ZVAdminGroup.abmc_price_level_item AS pli
       SET {{ column }} = NULL,
           db_created_tms = pli.db_created_tms
      FROM ZVAdminGroup.abmc_price_level_item AS pli
      JOIN ZVAdminGroup.abmc_item_user AS iu ON iu.item_id = pli.item_id
     WHERE {{ condition }};
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go
{% endmacro %}

{{ clear('computed_price_amt', 'iu.sales_price_pct IS NOT NULL') }}

-- The item's sales price is | Cleared
-- a percentage              | computed_price_amt
-- an amount                 | computed_price_pct
-- a quantity, or not set    | computed_price_pct
{{ clear('computed_price_pct', 'iu.sales_price_pct IS NULL') }}
