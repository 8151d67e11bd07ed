{# GetQuantityHeuristic gives a line without a quantity +1 or -1, by the signs of its amount and price and by the kind
   of its transaction. Versions: 1 from step 50.7, 2 from step 53.1 (without the item type), 3 from step 55.3. #}

{% macro quantity_heuristic(version) %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.GetQuantityHeuristic(
    IN qty                 NUMERIC(20,5),
    IN foreign_amount_amt  NUMERIC(20,5),
    IN unit_price_amt      NUMERIC(20,5) DEFAULT NULL,
    IN unit_price_pct      NUMERIC(20,5) DEFAULT NULL,
    IN unit_price_qnty     NUMERIC(20,5) DEFAULT NULL,
    IN is_purchase         BIT DEFAULT 0,
    IN is_sale             BIT DEFAULT 0,
    IN foreign_amount_qnty NUMERIC(20,5) DEFAULT NULL,
    IN is_view_credmemo    BIT DEFAULT 0,
    IN is_view_billrefund  BIT DEFAULT 0,
{% if version == 2 %}
    IN is_view_ap_ccrefund BIT DEFAULT 0)
RETURNS NUMERIC(20,5)
{% else %}
    IN is_view_ap_ccrefund BIT DEFAULT 0,
    IN item_type           SMALLINT DEFAULT -1)
RETURNS NUMERIC(20,5)
DETERMINISTIC
{% endif %}
BEGIN
    DECLARE amount NUMERIC(20,5);
    DECLARE unitPrice NUMERIC(20,5);

{% if version == 2 %}
    IF qty IS NULL AND unit_price_pct IS NULL THEN
        SET amount = COALESCE(foreign_amount_amt, foreign_amount_qnty);
        SET unitPrice = COALESCE(unit_price_qnty, unit_price_amt);
{% else %}
    -- No type, ITEM_SERVICE, ITEM_INVENTORY, ITEM_ASSEMBLY, ITEM_PART, FIXED_ASSET, ITEM_CHARGES
    IF qty IS NULL AND unit_price_pct IS NULL AND item_type IN (-1, 0, 1, 2, 3, 4, 5) THEN
        SET amount = COALESCE(foreign_amount_amt, foreign_amount_qnty, 0.0);
{% if version == 1 %}
        SET unitPrice = COALESCE(unit_price_amt, unit_price_qnty, 0.0);
{% else %}
        SET unitPrice = COALESCE(unit_price_qnty, unit_price_amt, 0.0);
{% endif %}
{% endif %}
        IF amount > 0.0 THEN
            SET qty = CASE WHEN unitPrice < 0.0 THEN -1.0 ELSE 1.0 END;
        ELSEIF amount < 0.0 THEN
            SET qty = CASE WHEN unitPrice < 0.0 THEN 1.0 ELSE -1.0 END;
        ELSEIF is_sale = 1 THEN
            SET qty = CASE WHEN is_view_credmemo = 1 THEN 1.0 ELSE -1.0 END;
        ELSEIF is_purchase = 1 THEN
            SET qty = CASE WHEN is_view_billrefund = 1 OR is_view_ap_ccrefund = 1 THEN -1.0 ELSE 1.0 END;
        ELSE
            SET qty = 1.0;
        END IF;
    END IF;
    RETURN qty;
END;
{%- endmacro %}
