{# Statements 828 to 831: invoices. #}
{% from 'Macros/Advanced/columns.sql' import address, id, numeric %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/sales.sql' import sale_line_views %}

{% set balance -%}
CASE WHEN l.open_balance_amt IS NOT NULL THEN l.open_balance_amt * l.exchange_rate
     WHEN h.is_paid_bool = 1 THEN 0
     ELSE Subtotal + SalesTaxTotal END
{%- endset %}

{% call header_view('Invoice', 'abmc_invoice', uses=['c', 's', 'tax']) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    CustomerListID
    ClassListID
    {{ id('l.account_id') }} AS ARAccountListID
    TxnDate
    RefNumber
    {{ address('BillAddress', 'c.') }}
    {{ address('ShipAddress', 's.') }}
    IsPending
    IsFinanceCharge
    PONumber
    TermsListID
    DueDate
    SalesRepListID
    FOB
    ShipDate
    ShipMethodListID
    Subtotal
    ItemSalesTaxListID
    SalesTaxPercentage
    SalesTaxTotal
    {{ numeric(numeric(balance) ~ ' - Subtotal - SalesTaxTotal') }} AS AppliedAmount
    {{ numeric(balance) }} AS BalanceRemaining
    CurrencyListID
    ExchangeRate
    {{ currency_pair('BalanceRemaining') }}
    Memo
    IsPaid
    CustomerMsgListID
    IsToBePrinted
    IsToBeEmailed
    CustomerSalesTaxCodeListID
    Other
    ClearedType
    DeliveryDate
    h.is_opening_balance_bool AS IsOpeningBalance
    IsSale
    LastAuditableAction
    h.sales_order_num AS SalesOrderNumber
    HasAttachments
{% endcall %}

{{ sale_line_views('InvoiceLine', 'abmc_invoice') }}
