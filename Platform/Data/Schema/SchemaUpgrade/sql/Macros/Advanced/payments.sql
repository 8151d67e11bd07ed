{# The family of advanced-reporting views that list what a payment was applied to. #}
{% from 'Macros/Advanced/columns.sql' import amount, define, id, select %}

{% set APPLICATION_COLUMNS = {} %}
{% call define(APPLICATION_COLUMNS) %}
    {{ amount('a.paid') }} AS AppliedToTxnAmount
    {{ amount('a.discount') }} AS AppliedToTxnDiscountAmount
    {{ id('discount_line.account_id') }} AS AppliedToTxnDiscountAccountListID
    {{ id('discount_line.class_id') }} AS AppliedToTxnDiscountClassListID
    {{ id('discount_line.customer_id') }} AS CustomerListID
    {{ amount('-gain_line.amount_amt') }} AS CurrencyGainLossHomeAmount
    {{ id('gain_line.account_id') }} AS CurrencyGainLossAccountID
{% endcall %}

{% macro link_totals(tables, link_types, keys) %}
    SELECT {{ keys }}, ABS(SUM(k.amount_amt)) AS total
      FROM ZVAdminGroup.{{ tables }}_header AS h
      JOIN ZVAdminGroup.abmc_transaction_link AS k ON k.transaction_id = h.transaction_id
     WHERE h.is_memorized_transaction_bool = 0 AND k.link_type IN ({{ link_types | join(', ') }})
     GROUP BY {{ keys }}
{%- endmacro %}

{# One statement: v_<name>, with a row for each transaction that got money, a discount or both from a payment.
   `targets` gives the name and the tables of each kind that can be paid. The call block holds the last columns. #}
{% macro application_view(name, tables, payment_links, discount_link, targets) %}
{% set keys = 'k.transaction_id, k.transaction_2_id, k.transaction_2_view' %}
{% set last_columns = caller() %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }} AS
WITH payments AS (
{{ link_totals(tables, payment_links, keys) }}),
discounts AS (
{{ link_totals(tables, [discount_link], keys ~ ', k.target_1_id') }}),
applications AS (
    SELECT p.transaction_id AS payment_id,
           d.transaction_id AS discount_id,
           d.target_1_id AS discount_line_id,
           COALESCE(p.transaction_2_id, d.transaction_2_id) AS applied_id,
           COALESCE(p.transaction_2_view, d.transaction_2_view, 0) AS applied_kind,
           p.total AS paid,
           d.total AS discount
      FROM payments AS p
      FULL OUTER JOIN discounts AS d ON d.transaction_id = p.transaction_id AND d.transaction_2_id = p.transaction_2_id)
{% call select(APPLICATION_COLUMNS) %}
    COALESCE(a.payment_id, a.discount_id) AS TxnID
    {{ of_target(targets, 'transaction_id') }} AS AppliedToTxnID
    CASE a.applied_kind
    {% for kind, (kind_name, _) in targets.items() %}
        WHEN {{ kind }} THEN '{{ kind_name }}'
    {% endfor %}
        ELSE STRING(a.applied_kind) END AS AppliedToTxnType
    {{ of_target(targets, 'transaction_date') }} AS AppliedToTxnDate
    {{ of_target(targets, 'doc_num') }} AS AppliedToTxnRefNumber
    AppliedToTxnAmount
    AppliedToTxnDiscountAmount
    {{ last_columns }}
{% endcall %}
  FROM applications AS a
{% for kind, (_, target_tables) in targets.items() %}
  LEFT OUTER JOIN ZVAdminGroup.{{ target_tables }}_header AS t{{ kind }}
    ON t{{ kind }}.transaction_id = a.applied_id AND a.applied_kind = {{ kind }}
{% endfor %}
  LEFT OUTER JOIN ZVAdminGroup.{{ tables }}_lineitem AS discount_line
    ON discount_line.transaction_id = a.discount_id AND discount_line.target_id = a.discount_line_id
  LEFT OUTER JOIN ZVAdminGroup.{{ tables }}_lineitem AS gain_line
    ON gain_line.transaction_id = a.payment_id AND gain_line.is_gain_loss_target_bool = 1;
go
{% endmacro %}

{# A column of whichever header the payment was applied to. #}
{% macro of_target(targets, column) -%}
COALESCE({% for kind in targets %}t{{ kind }}.{{ column }}{{ ', ' if not loop.last }}{% endfor %})
{%- endmacro %}
