{# Statements 879 and 880: purchase orders. #}
{% from 'Macros/Advanced/columns.sql' import address, id, in_unit, numeric %}
{% from 'Macros/Advanced/headers.sql' import FORM_TOTAL, currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import group_total, line_view, quantity %}

{% call header_view('PurchaseOrder', 'abmc_purchase_order', uses=['c', 's']) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    VendorListID
    ClassListID
    InventorySiteListID
    {{ id('h.ship_to_name_id') }} AS ShipToEntityListID
    TxnDate
    RefNumber
    {{ address('VendorAddress', 'c.') }}
    {{ address('ShipAddress', 's.') }}
    TermsListID
    DueDate
    h.ship_date AS ExpectedDate
    ShipMethodListID
    FOB
    {{ numeric('-' ~ FORM_TOTAL) }} AS TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount') }}
    IsManuallyClosed
    CASE WHEN l.is_manually_closed_bool = 1 THEN 0 ELSE l.is_received_bool END AS IsFullyReceived
    Memo
    h.vendor_message AS VendorMsg
    IsToBePrinted
    IsToBeEmailed
    h.is_amt_incl_tax_bool AS IsTaxIncluded
    l.other1 AS Other1
    l.other2 AS Other2
    IsPaid
    IsPurchase
    DeliveryDate
    h.is_purchase_order_bool AS IsPurchaseOrder
    h.is_received_bool AS IsReceived
    Other
    h.po_num AS PoNum
    HasAttachments
{% endcall %}

{% set joins %}
  {# Links of type 15 lead from an order to its receipts. #}
  LEFT OUTER JOIN (SELECT k.target_1_id, ABS(SUM(k.amount_qnty)) AS quantity
                     FROM ZVAdminGroup.abmc_transaction_link AS k
                    WHERE k.link_type = 15
                    GROUP BY k.target_1_id) AS received ON received.target_1_id = l.target_id
{% endset %}
{% call line_view('PurchaseOrderLine', 'abmc_purchase_order', uses=['i', 'u'], joins=joins) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    ItemListID
    l.manufacturer_part_num AS ManufacturerPartNumber
    Desc
    {{ numeric(in_unit(quantity(sales=true))) }} AS Quantity
    UnitOfMeasureUnitListID
    Rate
    RatePercent
    ClassListID
    COALESCE(l.amount_amt, l.amount_qnty) AS Amount
    InventorySiteListID
    InventorySiteLocationListID
    CustomerListID
    {{ numeric(in_unit('COALESCE(received.quantity, 0)')) }} AS ReceivedQuantity
    {{ in_unit('l.unbilled_qnty') }} AS UnbilledQuantity
    l.is_billed_bool AS IsBilled
    IsManuallyClosed
    Other1
    Other2
    IsPrintItemsInGroup
    {{ group_total('abmc_purchase_order') }} AS TotalAmount
    AccountListID
    BilledDate
    ClearedType
    COGSAmount
    DueDate
    EstimateAmount
    ForeignAmount
    IsGroupEndBool
    IsAppliedDiscount
    IsArAp
    IsBasedOnTimeActivity
    IsDeposited
    IsDiscount
    IsEstimated
    IsGainLoss
    IsInactive
    IsInvoiced
    IsItemFromEstimate
    IsPaid
    IsPurchase
    IsPurchaseOrder
    IsReceived
    IsSale
    IsUsesBilledDate
    MarkupAmount
    -l.nom_total_amt AS NomTotalAmount
    OpenBalanceAmount
    OpenQuantity
    PaymentMethodListID
    ReconcileDate
    ServiceDate
    SiblingAccountListID
    TaxableDiscountAmount
    TransactionDate
{% endcall %}
