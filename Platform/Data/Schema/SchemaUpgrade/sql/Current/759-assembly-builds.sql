{# Statements 759 to 762: builds. The source line is the assembly; the other lines are its components, with negative
   quantities. #}
{% from 'Macros/Advanced/columns.sql' import divide, id, in_unit, numeric %}
{% from 'Macros/Advanced/headers.sql' import header_view %}
{% from 'Macros/Advanced/lines.sql' import for_item, inventory_view, line_view, serial_list_join, serial_view %}

{{ serial_view('BuildAssemblyLine', 'abmc_item_assembly', shows_source=true) }}

{% set to_build = numeric(in_unit('l.quantity_qnty')) %}
{% set need_for_one = divide(numeric('demand.quantity'), to_build) %}
{% set joins %}
  {# As in the client, the stocked component that runs out first decides how many can be built. #}
  JOIN (SELECT l.transaction_id,
               MIN(CAST({{ divide('stock.on_hand_qnty', need_for_one) }} AS INTEGER)) AS quantity
          FROM (SELECT l.transaction_id, l.item_id, -SUM({{ in_unit('l.quantity_qnty') }}) AS quantity
                  FROM ZVAdminGroup.abmc_item_assembly_lineitem AS l
                  LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = l.unit_id
                 WHERE l.is_source_bool = 0
                 GROUP BY l.transaction_id, l.item_id) AS demand
          JOIN ZVAdminGroup.abmc_item_assembly_lineitem AS l
            ON l.transaction_id = demand.transaction_id AND l.is_source_bool = 1
          JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = demand.item_id
          LEFT OUTER JOIN ZVAdminGroup.abmc_item_internal AS stock ON stock.item_id = demand.item_id
          LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = l.unit_id
         WHERE i.item_type IN (1, 2) AND demand.quantity > 0 AND l.quantity_qnty > 0
         GROUP BY l.transaction_id) AS buildable ON buildable.transaction_id = h.transaction_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = l.unit_id
{{ serial_list_join('BuildAssemblyLine') }}
 OUTER APPLY (SELECT FIRST y.quantity_on_hand, y.quantity_on_sales_order
                FROM ZVAdminGroup.abmc_item_history AS y
               WHERE y.item_id = l.item_id AND y.transaction_date = h.transaction_date
               ORDER BY y.sequence_number DESC) AS history
{% endset %}
{% call header_view('BuildAssembly', 'abmc_item_assembly', joins=joins) %}
    TxnID
    l.target_id AS TxnLineID
    TimeCreated
    TimeModified
    TxnNumber
    {{ id('l.item_id') }} AS ItemInventoryAssemblyListID
    {{ id('l.site_id') }} AS InventorySiteListID
    {{ id('l.rsb_id') }} AS InventorySiteLocationListID
    serials.serial_names AS SerialOrLotNumbersList
    TxnDate
    RefNumber
    Memo
    IsPending
    l.account_id AS AccountListID
    l.amount_amt AS Amount
    {{ to_build }} AS QuantityToBuild
    {{ numeric(in_unit('buildable.quantity')) }} AS QuantityCanBuild
    history.quantity_on_hand AS QuantityOnHand
    history.quantity_on_sales_order AS QuantityOnSalesOrder
    CurrencyListID
    ExchangeRate
    HasAttachments
{% endcall %}

{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_internal AS stock ON stock.item_id = l.item_id
{% endset %}
{% call line_view('BuildAssemblyLine', 'abmc_item_assembly', uses=['u', 'serials'], joins=joins) %}
    TxnID
    TxnLineID
    ItemListID
    InventorySiteListID
    InventorySiteLocationListID
    SerialOrLotNumbersList
    {{ for_item('l.memo') }} AS Desc
    stock.on_hand_qnty AS QuantityOnHand
    {{ numeric(in_unit('-l.quantity_qnty')) }} AS QuantityNeeded
    TimeCreated
    TimeModified
    TransactionLineOrder
    AccountListID
    -l.amount_amt AS Amount
    ClearedType
    COGSAmount
    IsArAp
    l.is_build_bool AS IsBuild
    IsGainLossTarget
    IsSource
    SiblingAccountListID
{% endcall %}

{{ inventory_view('BuildAssemblyLine', 'abmc_item_assembly') }}
