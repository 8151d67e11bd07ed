{# Statements 823 to 827: inventory adjustments and inventory sites. #}
{% from 'Macros/Advanced/columns.sql' import address, decode, full_name, id %}
{% from 'Macros/Advanced/headers.sql' import header_view %}
{% from 'Macros/Advanced/lines.sql' import inventory_view, line_view, serial_view %}
{% from 'Macros/Advanced/lists.sql' import list_view %}

{% call header_view('InventoryAdjustment', 'abmc_inventory_adjust') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    AccountListID
    InventorySiteListID
    TxnDate
    RefNumber
    {{ id('l.customer_id') }} AS CustomerListID
    ClassListID
    Memo
    CurrencyListID
    ExchangeRate
    IsCondensed
    LastAuditableAction
    HasAttachments
    -l.amount_amt AS Amount
{% endcall %}

{{ serial_view('InventoryAdjustmentLine', 'abmc_inventory_adjust', shows_source=true) }}

{% call line_view('InventoryAdjustmentLine', 'abmc_inventory_adjust', uses=['serials']) %}
    TxnID
    TxnLineID
    ItemListID
    SerialOrLotNumbersList
    InventorySiteLocationListID
    TimeCreated
    TimeModified
    TransactionLineOrder
    l.quantity_qnty AS QuantityDifference
    l.amount_amt AS ValueDifference
    AccountListID
    ClassListID
    ClearedType
    COGSAmount
    CustomerListID
    l.doc_num AS DocNum
    ExchangeRate
    COALESCE(l.foreign_amount_amt, 0) AS ForeignAmount
    IsGroupEndBool
    IsGainLossTarget
    IsSource
    l.is_value_adjust_bool AS IsValueAdjust
    Memo
    l.open_qnty AS OpenQnty
    ReconcileDate
    ReimbursedType
    SiblingAccountListID
    TransactionDate
    TransactionNameType
    {{ id('l.unit_id') }} AS UnitListID
    COALESCE(l.unit_price_amt, l.unit_price_qnty, 0.00) AS UnitPrice
{% endcall %}

{{ inventory_view('InventoryAdjustmentLine', 'abmc_inventory_adjust') }}

{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_site AS parent ON parent.site_id = e.parent_id
{% endset %}
{% call list_view('InventorySite', 'abmc_site', 'site_id', joins) %}
    Name
    {{ full_name('site', 'e.site_id') }} AS FullName
    IsActive
    {{ id('e.parent_id') }} AS ParentSiteListID
    parent.name AS ParentSiteFullName
    Sublevel
    e.description AS SiteDesc
    e.contact AS Contact
    e.telephone_num AS Phone
    e.fax_num AS Fax
    e.email AS Email
    {{ address('SiteAddress', 'e.ship_to_') }}
    {{ decode('e.special_type', {
        0: 'None', 1: 'Drop ship site', 2: 'Unspecified site', 3: 'Unassigned row shelf bin'}, '') }} AS SpecialType
    e.display_index_next AS NextDisplayIndex
{% endcall %}
