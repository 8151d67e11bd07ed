{# Statements 90 to 92: what the posting lines add up to for each serial or lot number.
   targ_qnty is the total of a lot; a serial number counts once on a line, so its total is targ_sign_qnty. #}
{% from 'Macros/banners.sql' import banner, marker %}
{% from 'Macros/serial_kinds.sql' import serial_kinds %}
{{ marker(banner('VIEWS', 'VIEWS')) }}

CREATE OR REPLACE VIEW ZVAdminGroup.v_sn_transaction AS
SELECT t.item_id,
       t.site_id,
       t.rsb_id,
       t.sn,
       MAX(t.sn_qnty) AS sn_qnty,
       ISNULL(SUM(t.quantity), 0.0) AS targ_qnty,
       ISNULL(SUM(SIGN(t.quantity)), 0.0) AS targ_sign_qnty
  FROM (
      {% for kind in serial_kinds if kind != 'sales_order' %}
      {% if not loop.first %}
      UNION ALL
      {% endif %}
      SELECT l.item_id, ISNULL(l.site_id, 0), ISNULL(l.rsb_id, 0), n.sn, n.sn_qnty,
             {{ 'COALESCE(l.sn_delta_qty, l.derived_OnHand_qnty, 0.0)' if kind == 'inventory_adjust'
                else 'l.derived_OnHand_qnty' }}
        FROM ZVAdminGroup.abmc_{{ kind }}_lineitem AS l
        JOIN ZVAdminGroup.abmc_{{ kind }}_line_sn AS k ON k.target_id = l.target_id
        JOIN ZVAdminGroup.abmc_sn AS n ON n.id = k.sn_id
       WHERE l.is_no_post_bool = 0 AND l.is_memorized_transaction_bool = 0
      {% endfor %}
  ) AS t (item_id, site_id, rsb_id, sn, sn_qnty, quantity)
 GROUP BY t.item_id, t.site_id, t.rsb_id, t.sn;
go
GRANT SELECT, UPDATE ON ZVAdminGroup.v_sn_transaction TO ZVUserGroup FROM ZVAdminGroup;
go
