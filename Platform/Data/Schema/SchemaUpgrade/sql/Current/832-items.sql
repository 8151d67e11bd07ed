{# Statements 832 to 842: items from discounts to payments, their components and their history. #}
{% from 'Macros/Advanced/columns.sql' import account_sign, amount, decode, full_name, id, reference, select %}
{% from 'Macros/Advanced/items.sql' import ITEM_IN_TREE, PRICE_UNLESS_PERCENT, SALES_PRICE, component_view, item_view,
    unstocked_item_view %}

{% call item_view('ItemDiscount', item_type=8, uses=['tax_code', 'account']) %}
    {{ ITEM_IN_TREE }}
    ItemDesc
    SalesTaxCodeListID
    SalesTaxCodeFullName
    {{ PRICE_UNLESS_PERCENT }} * {{ account_sign('account') }} AS DiscountRate
    e.sales_price_pct * {{ account_sign('account') }} AS DiscountRatePercent
    {{ reference('Account', 'account', 'e.post_account_id') }}
    Notes
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call item_view('ItemFixedAsset', item_type=4, internal=false) %}
    Name
    BarCodeValue
    IsActive
    ClassListID
    ClassFullName
    {{ decode('e.is_new_bool', {1: 'New'}, 'Old') }} AS AcquiredAs
    PurchaseDesc
    e.purchase_date AS PurchaseDate
    PurchaseCost
    e.vendor_MFG AS VendorOrPayeeName
    {{ reference('AssetAccount', 'account', 'e.post_account_id') }}
    e.description AS FixedAssetSalesInfoSalesDesc
    e.sale_date AS FixedAssetSalesInfoSalesDate
    CASE WHEN e.sale_date IS NOT NULL THEN {{ SALES_PRICE }} END AS FixedAssetSalesInfoSalesPrice
    CASE WHEN e.sale_date IS NOT NULL THEN e.sale_expense_amt END AS FixedAssetSalesInfoSalesExpense
    e.purchase_description2 AS AssetDesc
    e.location AS Location
    e.po_num AS PONumber
    e.serial_num AS SerialNumber
    e.warranty_expire_date AS WarrantyExpDate
    Notes
    e.asset_manager_num AS AssetNumber
    e.cost_basis_amt AS CostBasis
    e.accumulated_depreciation_amt AS YearEndAccumulatedDepreciation
    e.book_value_amt AS YearEndBookValue
    HasAttachments
{% endcall %}

{% call item_view('ItemGroup', item_type=7, uses=['unit_set']) %}
    Name
    BarCodeValue
    IsActive
    ItemDesc
    UnitOfMeasureSetListID
    UnitOfMeasureSetFullName
    e.print_grouped_bool AS IsPrintItemsInGroup
    SpecialItemType
    Notes
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call component_view('ItemGroupComponent', item_type=7) %}
    e.item_id AS ItemGroupListID
    e.name AS ItemGroupFullName
    ItemType
    {{ id('g.sub_item_id') }} AS ItemListID
    ItemFullName
    Quantity
    UnitOfMeasureUnitListID
    UnitOfMeasureUnitFullName
    Position
    HasAttachments
{% endcall %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_ItemHistory AS
{% call select() %}
    COALESCE(y.transaction_id, 0) AS TxnID
    COALESCE(y.target_id, 0) AS TxnLineID
    COALESCE(t.TViewTypeName, 'NONE') AS TViewTypeName
    {{ reference('Item', 'item', 'y.item_id') }}
    y.sequence_number AS SequenceNumber
    y.transaction_date AS TxnDate
    {{ amount('y.quantity_on_hand') }} AS QuantityOnHand
    COALESCE(y.value_on_hand, 0) AS ValueOnHand
    {{ amount('y.average_cost') }} AS AverageCost
    {{ amount('y.quantity_on_order') }} AS QuantityOnOrder
    {{ amount('y.quantity_on_sales_order') }} AS QuantityOnSalesOrder
    {{ amount('y.to_be_built_by_pending_build_txns_qnty') }} AS ToBeBuiltByPendingBuildTxnsQuantity
    {{ amount('y.required_by_pending_build_txns_qnty') }} AS RequiredByPendingBuildTxnsQuantity
    y.db_created_tms AS TimeCreated
    y.db_modified_tms AS TimeModified
{% endcall %}
  FROM ZVAdminGroup.abmc_item_history AS y
  LEFT OUTER JOIN ZVReportAdminGroup.v_ItemHistoryTransactionTypes AS t
    ON t.TransactionID = y.transaction_id AND t.TargetID = y.target_id;
go

{# The columns with which parts and assemblies begin. `threshold` is the column that says when to get more. #}
{% macro stocked_columns(threshold) %}
    {{ ITEM_IN_TREE }}
    ManufacturerPartNumber
    UnitOfMeasureSetListID
    UnitOfMeasureSetFullName
    SalesTaxCodeListID
    SalesTaxCodeFullName
    e.description AS SalesDesc
    {{ SALES_PRICE }} AS SalesPrice
    {{ reference('IncomeAccount', 'account', 'e.post_account_id') }}
    PurchaseDesc
    PurchaseCost
    {{ reference('COGSAccount', 'account', 'e.cogs_account_id') }}
    PrefVendorListID
    PrefVendorFullName
    {{ reference('AssetAccount', 'account', 'e.asset_account_id') }}
    {{ threshold }}
    n.on_hand_qnty AS QuantityOnHand
    n.average_cost_qnty AS AverageCost
    n.on_order_qnty AS QuantityOnOrder
    n.sales_order_qnty AS QuantityOnSalesOrder
    Notes
    n.to_be_built_by_pending_build_txns_qnty AS PendingAssemblyQuantity
{% endmacro %}

{% call item_view('ItemInventory', item_type=1, uses=['unit_set', 'tax_code', 'vendor']) %}
    {{ stocked_columns('e.reorder_point_qnty AS ReorderPoint') }}
    {# Customers' reports use this spelling. #}
    n.required_by_pending_build_txns_qnty AS ReservedForPendingAssembilyQuantity
    n.value_on_hand_amt AS ValueOnHandAmount
    e.reorder_inventory_qnty AS ReorderInventoryQuantity
    HasAttachments
{% endcall %}

{% call item_view('ItemInventoryAssembly', item_type=2, uses=['unit_set', 'tax_code', 'vendor']) %}
    {{ stocked_columns('e.assembly_build_point_qnty AS BuildPoint') }}
    n.required_by_pending_build_txns_qnty AS ReservedForPendingAssemblyQuantity
    n.value_on_hand_amt AS ValueOnHandAmount
    e.reorder_assembly_qnty AS ReorderAssemblyQuantity
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call component_view('ItemInventoryAssemblyComponent', item_type=2) %}
    e.item_id AS ItemInventoryAssemblyListID
    {{ full_name('item', 'e.item_id') }} AS ItemInventoryAssemblyFullName
    ItemType
    g.sub_item_id AS ItemListID
    ItemFullName
    Quantity
    Position
    UnitOfMeasureUnitListID
    UnitOfMeasureUnitFullName
    HasAttachments
{% endcall %}

{{ unstocked_item_view('ItemNonInventory', item_type=3, part_number=true, units=true) }}
{{ unstocked_item_view('ItemOtherCharge', item_type=5, special_type=true) }}

{% call item_view('ItemPayment', item_type=9, uses=['method']) %}
    Name
    BarCodeValue
    IsActive
    ClassListID
    ClassFullName
    ItemDesc
    {{ reference('DepositToAccount', 'account', 'e.post_account_id') }}
    {{ id('e.payment_method_id') }} AS PaymentMethodListID
    method.name AS PaymentMethodFullName
    Notes
    {{ decode('COALESCE(e.deposit_type, 0)', {0: 'NonDeposit'}, 'Deposit') }} AS DepositType
    NextDisplayIndex
    HasAttachments
{% endcall %}
