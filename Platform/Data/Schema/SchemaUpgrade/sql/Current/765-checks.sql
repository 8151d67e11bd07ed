{# Statements 765 to 768: checks. #}
{% from 'Macros/Advanced/columns.sql' import address, amount %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import inventory_view %}
{% from 'Macros/Advanced/purchases.sql' import expense_line_views %}

{% call header_view('Check', 'abmc_check', uses=['c'], kind=3) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    AccountListID
    PayeeEntityType
    PayeeEntityListID
    RefNumber
    TxnDate
    -{{ amount('l.amount_amt') }} AS Amount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('Amount') }}
    Memo
    {{ address('Address', 'c.') }}
    IsToBePrinted
    DeliveryDate
    IsRefunded
    LastAuditableAction
    HasAttachments
    TaxCodeListID
    ClassListID
{% endcall %}

{{ expense_line_views('CheckLine', 'abmc_check', kind=3) }}
{{ inventory_view('CheckLine', 'abmc_check', kind=3) }}
