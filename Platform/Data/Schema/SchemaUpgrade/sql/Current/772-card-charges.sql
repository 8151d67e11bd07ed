{# Statements 772 to 778: credit-card charges and credits, which share their tables. #}
{% from 'Macros/Advanced/columns.sql' import amount %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import inventory_view %}
{% from 'Macros/Advanced/purchases.sql' import expense_line_views %}

{% macro card_view(name, kind, sign) %}
{% call header_view(name, 'abmc_credit_cardcharge', kind=kind) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    AccountListID
    PayeeEntityType
    PayeeEntityListID
    TxnDate
    {{ sign }}{{ amount('l.amount_amt') }} AS Amount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('Amount') }}
    RefNumber
    Memo
    ClearedType
    IsRefunded
    LastAuditableAction
    HasAttachments
    TaxCodeListID
{% endcall %}
{% endmacro %}

{{ card_view('CreditCardCharge', kind=1, sign='-') }}
{{ expense_line_views('CreditCardChargeLine', 'abmc_credit_cardcharge', kind=1) }}
{{ inventory_view('CreditCardChargeLine', 'abmc_credit_cardcharge', kind=1) }}

{{ card_view('CreditCardCredit', kind=11, sign='') }}
{{ expense_line_views('CreditCardCreditLine', 'abmc_credit_cardcharge', kind=11, credit=true) }}
