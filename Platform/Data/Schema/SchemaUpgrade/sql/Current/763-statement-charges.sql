{# Statements 763 and 764: statement charges. A charge has a single detail line d, so its one view also has the
   standard columns of a line, read from the source line. #}
{% from 'Macros/Advanced/columns.sql' import id %}
{% from 'Macros/Advanced/headers.sql' import HEADER_COLUMNS, header_view %}
{% from 'Macros/Advanced/lines.sql' import LINE_COLUMNS, inventory_view, quantity %}

{% set joins %}
  JOIN ZVAdminGroup.abmc_statement_charge_lineitem AS d ON d.target_id = l.next_target_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = d.item_id
{% endset %}
{% call header_view('Charge', 'abmc_statement_charge', joins=joins, standard=dict(HEADER_COLUMNS, **LINE_COLUMNS)) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    {{ id('h.customer_id') }} AS CustomerListID
    TxnDate
    RefNumber
    {{ id('d.item_id') }} AS ItemListID
    {{ id('d.site_id') }} AS InventorySiteListID
    {{ id('d.rsb_id') }} AS InventorySiteLocationListID
    -{{ quantity(sales=true, line='d') }} AS Quantity
    {{ id('d.unit_id') }} AS UnitOfMeasureUnitListID
    COALESCE(d.unit_price_amt, d.unit_price_qnty) AS Rate
    l.amount_amt AS Amount
    CASE WHEN l.is_paid_bool = 1 THEN 0
         ELSE COALESCE(l.open_balance_amt * l.exchange_rate, l.amount_amt) END AS BalanceRemaining
    Desc
    {{ id('l.account_id') }} AS ARAccountListID
    ClassListID
    BilledDate
    DueDate
    IsPaid
    h.cleared_type AS ClearedType
    {{ id('h.currency_id') }} AS CurrencyListID
    h.exchange_rate AS ExchangeRate
    h.is_sale_bool AS IsSale
    LastAuditableAction
    SalesRepListID
    TermsListID
    COGSAmount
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
    IsItemFromSalesOrder
    IsManuallyClosed
    IsPurchase
    IsPurchaseOrder
    IsReceived
    IsSalesOrder
    IsUsesBilledDate
    MarkupAmount
    NomTotalAmount
    l.open_balance_amt * l.exchange_rate AS OpenBalanceAmount
    l.open_balance_amt AS OpenBalanceAmountInForeignCurrency
    OpenQuantity
    Other1
    Other2
    PaymentMethodListID
    ReconcileDate
    ReimbursedType
    SalesOrderQuantity
    SalesTaxCodeListID
    ServiceDate
    SiblingAccountListID
    TaxableDiscountAmount
    TransactionDate
    TransactionNameType
    VendorListID
    {{ id('i.post_account_id') }} AS ItemPostAccountListID
    {{ id('d.price_rule_note_id') }} AS PriceRuleNoteID
    d.base_unit_price_qnty AS BaseUnitPrice
    HasAttachments
{% endcall %}

{{ inventory_view('Charge', 'abmc_statement_charge', one_line=true) }}
