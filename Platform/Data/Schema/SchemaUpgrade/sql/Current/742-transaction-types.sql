{# Statements 742 to 747: every transaction line with its identifiers and the kind of its transaction. #}
{% from 'Macros/Advanced/columns.sql' import define, grant_select, select_columns, time %}

{% set TYPE_COLUMNS = {} %}
{% call define(TYPE_COLUMNS) %}
    ZVAdminGroup.GetTxnId(l.transaction_id, h.timestamp_tms) AS TxnID
    ZVAdminGroup.GetTxnId(l.target_id, h.timestamp_tms) AS TxnLineID
    l.transaction_id AS TransactionID
    l.target_id AS TargetID
    l.is_source_bool AS IsSource
    l.unit_id AS UnitID
    l.transaction_view_type AS TViewType
    ZVAdminGroup.TViewTypeToName(l.transaction_view_type) AS TViewTypeName
    h.abm_id AS TxnAbmID
    l.abm_id AS TxnLineAbmID
    {{ time('h.modtimestamp_tms') }} AS TimeModified
{% endcall %}

{# Keyword arguments replace columns. #}
{% macro lines(tables) %}
{{ select_columns(dict(TYPE_COLUMNS, **kwargs)) }}  FROM ZVAdminGroup.{{ tables }}_lineitem AS l
  JOIN ZVAdminGroup.{{ tables }}_header AS h ON h.transaction_id = l.transaction_id
{%- endmacro %}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_TransactionTypesBase AS
{{ [lines('abmc_bill'),
    lines('abmc_bill_ccard', UnitID='NULL'),
    lines('abmc_bill_check', UnitID='NULL'),
    lines('abmc_check'),
    lines('abmc_credit_cardcharge'),
    lines('abmc_credit_memo'),
    lines('abmc_deposit', UnitID='NULL'),
    lines('abmc_estimate'),
    lines('abmc_inventory_adjust'),
    lines('abmc_invoice'),
    lines('abmc_item_assembly'),
    lines('abmc_purchase_order'),
    lines('abmc_received_payment', UnitID='NULL'),
    lines('abmc_sales_order'),
    lines('abmc_sales_receipt'),
    lines('abmc_inventory_transfer'),
    lines('abmc_transfer', UnitID='NULL'),
    lines('abmc_general_journal'),
    lines('es_paycheck', UnitID='NULL'),
    lines('es_liability_payment', UnitID='NULL')] | join('\nUNION\n') }};
go
{{ grant_select('ZVReportAdminGroup.v_TransactionTypesBase') }}

{# Item history knows the lines of refunds and statement charges by their transaction's identifier. #}
{% for view, line_id in [('v_TransactionTypes', TYPE_COLUMNS.TxnLineID),
                         ('v_ItemHistoryTransactionTypes', TYPE_COLUMNS.TxnID)] %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.{{ view }} AS
{{ lines('abmc_customer_refund', TxnLineID=line_id, UnitID='NULL') }}
UNION
{{ lines('abmc_statement_charge', TxnLineID=line_id) }}
UNION
SELECT {{ TYPE_COLUMNS | join(', ') }}
  FROM ZVReportAdminGroup.v_TransactionTypesBase;
go
{{ grant_select('ZVReportAdminGroup.' ~ view) }}
{% endfor %}
