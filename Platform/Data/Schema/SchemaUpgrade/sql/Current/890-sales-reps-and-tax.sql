{# Statements 890 to 893: sales representatives, sales-tax codes and the checks that pay sales tax. #}
{% from 'Macros/Advanced/columns.sql' import address, id %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import line_view %}
{% from 'Macros/Advanced/lists.sql' import list_view, persons %}

{% set joins %}
  JOIN ({{ persons() | indent(8) }}) AS person ON person.id = e.name_id
{% endset %}
{% call list_view('SalesRep', 'abmc_sales_rep', 'sales_rep_id', joins) %}
    e.initials AS Initial
    IsActive
    ZVAdminGroup.GetListId(person.id, person.timestamp_tms, 2) AS SalesRepEntityListID
    person.name AS SalesRepEntityFullName
    person.kind AS SalesRepEntityType
{% endcall %}

{% call list_view('SalesTaxCode', 'abmc_sales_tax_code', 'sales_tax_code_id') %}
    e.code AS Name
    IsActive
    e.is_taxable_bool AS IsTaxable
    e.description AS Desc
{% endcall %}

{% call header_view('SalesTaxPaymentCheck', 'abmc_check', uses=['c'], where='l.transaction_view_type = 16') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    h.vendor_id AS PayeeEntityListID
    TxnDate
    l.account_id AS BankAccountListID
    -COALESCE(l.amount_amt, 0) AS Amount
    RefNumber
    Memo
    {{ address('Address', 'c.') }}
    IsToBePrinted
    CurrencyListID
    ExchangeRate
    {{ currency_pair('Amount', cast=['foreign']) }}
    HasAttachments
{% endcall %}

{% call line_view('SalesTaxPaymentCheckLine', 'abmc_check', kind=16) %}
    TxnID
    TxnLineID
    TimeCreated
    TimeModified
    TransactionLineOrder
    {{ id('l.item_id') }} AS ItemSalesTaxListID
    Amount
    {{ id('l.account_id') }} AS SalesTaxItemPostAccountListID
{% endcall %}
