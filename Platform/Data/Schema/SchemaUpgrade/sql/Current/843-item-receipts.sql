{# Statements 843 to 846: item receipts, which are kept with the bills. #}
{% from 'Macros/Advanced/columns.sql' import amount, id %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import inventory_view %}
{% from 'Macros/Advanced/purchases.sql' import bill_line_views %}

{% set joins %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_account_internal AS account ON account.account_id = l.account_id
{% endset %}
{% call header_view('ItemReceipt', 'abmc_bill', joins=joins, kind=19, where='h.is_no_post_bool = 0') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    VendorListID
    {# Special type 25 is the liability account of item receipts. #}
    CASE WHEN account.special_type = 25 THEN NULL ELSE {{ id('l.account_id') }} END AS APAccountListID
    CASE WHEN account.special_type = 25 THEN {{ id('l.account_id') }} END AS LiabilityAccountListID
    TxnDate
    DueDate
    {{ amount('-l.amount_amt') }} AS TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount') }}
    Memo
    RefNumber
    IsPaid
    IsPurchase
    IsRefunded
    HasAttachments
{% endcall %}

{{ bill_line_views('ItemReceiptLine', kind=19) }}
{{ inventory_view('ItemReceiptLine', 'abmc_bill', kind=19) }}
