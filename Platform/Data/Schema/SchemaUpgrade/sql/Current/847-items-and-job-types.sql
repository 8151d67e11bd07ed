{# Statements 847 to 853: items from sales taxes to subtotals, the stock at each site, and job types. #}
{% from 'Macros/Advanced/columns.sql' import id, reference %}
{% from 'Macros/Advanced/items.sql' import component_view, item_view, unstocked_item_view %}
{% from 'Macros/Advanced/lists.sql' import list_view, tree_view %}

{% call item_view('ItemSalesTax', item_type=10, uses=['agency']) %}
    Name
    BarCodeValue
    IsActive
    ClassListID
    ClassFullName
    ItemDesc
    e.sales_price_pct AS TaxRate
    {{ id('e.tax_agency_id') }} AS TaxVendorListID
    agency.name AS TaxVendorFullName
    Notes
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call item_view('ItemSalesTaxGroup', item_type=11) %}
    Name
    BarCodeValue
    IsActive
    ItemDesc
    e.sales_price_pct AS TotalTaxRate
    Notes
    e.is_group_bool AS IsGroup
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call component_view('ItemSalesTaxGroupComponent', item_type=11) %}
    {# Customers' reports use this spelling. #}
    e.item_id AS ItemSalesTaxGroupListiD
    e.name AS ItemSalesTaxGroupFullName
    {{ id('g.sub_item_id') }} AS ItemSalesTaxListID
    part.name AS ItemSalesTaxFullName
    Position
    HasAttachments
{% endcall %}

{{ unstocked_item_view('ItemService', item_type=0, units=true) }}

{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_site AS site ON site.site_id = e.site_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_site AS parent ON parent.site_id = site.parent_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = e.item_id
{% endset %}
{% call list_view('ItemSites', 'abmc_item_site', 'item_site_id', joins) %}
    {{ reference('ItemInventoryAssembly', 'item', 'CASE WHEN i.item_type = 2 THEN e.item_id END') }}
    {{ reference('ItemInventory', 'item', 'CASE WHEN i.item_type <> 2 THEN e.item_id END') }}
    {# Below a site come its locations: rows, shelves and bins. #}
    {{ id('CASE WHEN site.sublevel = 0 THEN e.site_id ELSE parent.site_id END') }} AS InventorySiteListID
    CASE WHEN site.sublevel = 0 THEN site.name ELSE parent.name END AS InventorySiteFullName
    {{ reference('InventorySiteLocation', 'site', 'CASE WHEN site.sublevel > 0 THEN e.site_id END') }}
    e.reorder_level AS ReorderLevel
    e.qnty_on_hand AS QuantityOnHand
    e.qnty_on_purchase_order AS QuantityOnPurchaseOrders
    e.qnty_on_sales_order AS QuantityOnSalesOrders
    e.qnty_to_be_built_by_pending_build_txns AS QuantityToBeBuiltByPendingBuildTxns
    e.qnty_required_by_pending_build_txns AS QuantityRequiredByPendingBuildTxns
    e.qnty_on_pending_transfers AS QuantityOnPendingTransfers
    e.assembly_build_point AS AssemblyBuildPoint
    Name
    {{ reference('DefaultPurchaseBin', 'site', 'e.default_purchase_bin_id') }}
    {{ reference('DefaultSalesBin', 'site', 'e.default_sales_bin_id') }}
    e.reorder_inventory_qnty AS ReorderInventoryQnty
    e.reorder_assembly_qnty AS ReorderAssemblyQnty
{% endcall %}

{% call item_view('ItemSubtotal', item_type=6) %}
    Name
    BarCodeValue
    IsActive
    ItemDesc
    SpecialItemType
    Notes
    NextDisplayIndex
    HasAttachments
{% endcall %}

{{ tree_view('JobType', 'job_type') }}
