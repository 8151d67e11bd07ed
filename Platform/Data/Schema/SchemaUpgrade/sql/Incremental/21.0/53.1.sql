{# The functions that decide the inventory quantities of a line, and the columns that keep their results. #}
{% from 'Routines/QuantityHeuristic.sql' import quantity_heuristic %}

CREATE OR REPLACE FUNCTION ZVAdminGroup.OpenTargetQuantity(
    IN is_manually_closed       BIT,
    IN is_received              BIT,
    IN is_invoiced              BIT,
    IN open_qty                 NUMERIC(20,5),
    IN quantity                 NUMERIC(20,5),
    IN is_view_sales_order      BIT DEFAULT 0,
    IN is_view_estimate         BIT DEFAULT 0,
    IN is_view_invoice          BIT DEFAULT 0,
    IN is_manual_zero           BIT DEFAULT 1,
    IN is_always_allow_negative BIT DEFAULT 0)
RETURNS NUMERIC(20,5)
BEGIN
    DECLARE retval NUMERIC(20,5);
    DECLARE receivedOrInvoicedInFull BIT;

    IF is_manually_closed = 1 AND is_manual_zero = 1 THEN
        RETURN 0.0;
    END IF;

    SET receivedOrInvoicedInFull = 1;
    IF is_manually_closed = 1 OR (is_received <> 1 AND is_invoiced <> 1) THEN
        IF is_view_sales_order <> 1 OR open_qty < 0.0 OR open_qty IS NULL THEN
            SET receivedOrInvoicedInFull = 0;
        END IF;
    END IF;

    IF COALESCE(open_qty, 0.0) = 0.0 AND receivedOrInvoicedInFull <> 1 THEN
        SET retval = COALESCE(quantity, IF is_view_estimate = 1 OR is_view_sales_order = 1 THEN -1.0 ELSE 1.0 ENDIF);
    ELSE
        SET retval = open_qty;
    END IF;

    IF is_always_allow_negative <> 1 AND is_view_sales_order <> 1 AND is_view_estimate <> 1 AND is_view_invoice <> 1
       AND retval < 0.0 THEN
        SET retval = 0.0;
    END IF;
    RETURN retval;
END;
go
GRANT EXECUTE ON ZVAdminGroup.OpenTargetQuantity TO ZVUserGroup;
go

{# Not for orders, which never change the quantity on hand, transfers, which always do, or assembly builds. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.AffectsQoH(
    IN is_no_post   BIT DEFAULT 0,
    IN is_purchase  BIT DEFAULT 0,
    IN is_sale      BIT DEFAULT 0,
    IN is_estimated BIT DEFAULT 0)
RETURNS BIT
BEGIN
    RETURN IF (is_sale = 1 AND is_no_post <> 1)
              OR is_purchase = 1
              OR (is_estimated <> 1 AND NOT (is_sale = 1 AND is_no_post = 1))
           THEN 1 ELSE 0 ENDIF;
END;
go
GRANT EXECUTE ON ZVAdminGroup.AffectsQoH TO ZVUserGroup;
go

{{ quantity_heuristic(2) }}
go
GRANT EXECUTE ON ZVAdminGroup.GetQuantityHeuristic TO ZVUserGroup;
go

{% for table, column in [
    ('abmc_purchase_order_lineitem', 'derived_OnOrder_qnty'),
    ('abmc_sales_order_lineitem', 'derived_OnSalesOrder_qnty'),
    ('abmc_item_assembly_lineitem', 'derived_OnHand_qnty'),
    ('abmc_item_assembly_lineitem', 'derived_ToBeBuiltByPendingBuilds_qnty'),
    ('abmc_item_assembly_lineitem', 'derived_RequiredByPendingBuilds_qnty'),
    ('abmc_inventory_transfer_lineitem', 'derived_OnHand_qnty'),
    ('abmc_invoice_lineitem', 'derived_OnHand_qnty'),
    ('abmc_sales_receipt_lineitem', 'derived_OnHand_qnty'),
    ('abmc_statement_charge_lineitem', 'derived_OnHand_qnty'),
    ('abmc_bill_lineitem', 'derived_OnHand_qnty'),
    ('abmc_check_lineitem', 'derived_OnHand_qnty'),
    ('abmc_credit_cardcharge_lineitem', 'derived_OnHand_qnty'),
    ('abmc_credit_memo_lineitem', 'derived_OnHand_qnty'),
    ('abmc_inventory_adjust_lineitem', 'derived_OnHand_qnty'),
] %}
ALTER TABLE "ZVAdminGroup"."{{ table }}" ADD {{ column }} NUMERIC(20,5);
go
{% endfor %}
