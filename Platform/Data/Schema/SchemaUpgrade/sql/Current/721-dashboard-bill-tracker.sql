{# Statements 721 to 723: the figures of the bill tracker's colour bar, which the product reads as preferences. #}
{% from 'Macros/Dashboard/procedure.sql' import grants %}

{# Sums the caller's query of amount and counted, and stores the two results. #}
{% macro store(figure) %}
    SELECT SUM(x.amount), COUNT(x.counted)
      INTO amountval, countval
      FROM (
{{ caller() | indent(8, first=true) | trim('\n') }}
           ) AS x;
    {% for suffix, variable in [('AMOUNT', 'amountval'), ('COUNT', 'countval')] %}
    UPDATE ZVAdminGroup.cf_pref_attribute_value
       SET preference_value = {{ variable }}
     WHERE preference_id IN (SELECT a.preference_id
                               FROM ZVAdminGroup.cf_pref_attribute AS a
                              WHERE a.preference_name = 'BILLTRACKER_{{ figure }}{{ suffix }}');
    {% endfor %}
{% endmacro %}

{# The source lines l of a kind of transaction with vendors, up to and into the WHERE clause. #}
{% macro vendor_lines(kind, inventory=false) %}
    {% set amount = 'i.amount_amt' if inventory else 'l.amount_amt' %}
    SELECT ISNULL(l.open_balance_amt, {{ amount }}, 0) AS amount, {{ amount }} AS counted
      FROM ZVAdminGroup.{{ kind }}_lineitem AS l
      JOIN ZVAdminGroup.{{ kind }}_header AS h ON h.transaction_id = l.transaction_id
    {% if inventory %}
      JOIN ZVAdminGroup.{{ kind }}_inventory_lineitem AS i ON i.target_id = l.target_id
    {% endif %}
     WHERE l.lineitem_name_type = 101
       AND l.is_source_bool = 1
       AND l.is_no_post_bool = 0
       AND l.is_memorized_transaction_bool = 0
{%- endmacro %}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.BillTracker_ColorBarSP()
BEGIN
    DECLARE amountval DECIMAL;
    DECLARE countval INT;

{% call store('PAID') %}
    {% for kind in ['abmc_bill_ccard', 'abmc_bill_check', 'abmc_check'] %}
{{ vendor_lines(kind) }}
        {% if kind != 'abmc_check' %}
       AND l.is_paid_bool = 1
        {% endif %}
       AND l.transaction_date BETWEEN DATEADD(day, -29, CURRENT DATE) AND CURRENT DATE
        {% if not loop.last %}
    UNION ALL
        {% endif %}
    {% endfor %}
{% endcall %}

{% call store('UNBILLED') %}
    SELECT ISNULL(l.open_qnty * l.unit_price_amt, l.amount_amt, 0.0) AS amount, l.amount_amt AS counted
      FROM ZVAdminGroup.abmc_purchase_order_lineitem AS l
     WHERE l.is_no_post_bool = 1
       AND l.is_received_bool = 0
       AND l.is_source_bool = 0
       AND l.is_memorized_transaction_bool = 0
       AND l.is_inactive_bool = 0
       AND l.item_id IS NOT NULL
{% endcall %}

{# Bills (9), item receipts (19) and vendor credits (12). #}
{% for figure in ['OPENBILL', 'OVERDUEBILL'] %}
{% call store(figure) %}
    {% for inventory in [true, false] %}
{{ vendor_lines('abmc_bill', inventory) }}
       AND l.is_paid_bool = 0
       AND l.transaction_view_type IN (9, 19, 12)
        {% if figure == 'OVERDUEBILL' %}
       AND l.due_date < CURRENT DATE
        {% endif %}
        {% if not loop.last %}
    UNION ALL
        {% endif %}
    {% endfor %}
{% endcall %}
{% endfor %}
END
go
{{ grants('BillTracker_ColorBarSP') }}
