{# Statements 910 to 914: vendors, their credits and their types. #}
{% from 'Macros/Advanced/columns.sql' import address, amount, id, reference %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lists.sql' import list_view, tree_view %}
{% from 'Macros/Advanced/purchases.sql' import bill_line_views %}

{% set joins %}
  JOIN ZVAdminGroup.abmc_vendor_internal AS n ON n.vendor_id = e.vendor_id
  JOIN ZVAdminGroup.abmc_contacts AS c ON c.name_id = e.vendor_id AND c.expired_date IS NULL
  LEFT OUTER JOIN ZVAdminGroup.abmc_ship_to AS s ON s.name_id = e.vendor_id AND s.expired_date IS NULL
  LEFT OUTER JOIN ZVAdminGroup.abmc_terms AS terms ON terms.terms_id = e.terms_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_currency AS currency ON currency.currency_id = e.currency_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_sales_rep AS rep ON rep.sales_rep_id = e.sales_rep_id
{% for prefill in ['prefill1', 'prefill2', 'prefill3'] %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_account_association AS {{ prefill }}
    ON {{ prefill }}.edlist_type = 2 AND {{ prefill }}.edlist_item_id = e.vendor_id
   AND {{ prefill }}.display_order = {{ loop.index0 }}
{% endfor %}
{% endset %}
{% call list_view('Vendor', 'abmc_vendor_user', 'vendor_id', joins) %}
    Name
    IsActive
    {{ reference('Class', 'class', 'e.class_id') }}
    CompanyName
    Salutation
    FirstName
    MiddleName
    LastName
    JobTitle
    {{ address('VendorAddress', 'c.') }}
    {{ address('ShipAddress', 's.') }}
    e.name_on_check AS NameOnCheck
    AccountNumber
    {{ reference('VendorType', 'vendortype', 'e.vendor_type_id') }}
    {{ id('e.terms_id') }} AS TermsListID
    terms.name AS TermsFullName
    e.credit_limit_amt AS CreditLimit
    e.is_1099_vendor_bool AS IsVendorEligibleFor1099
    -n.end_balance_amt AS Balance
    {{ reference('PrefillAccount1', 'account', 'prefill1.account_id') }}
    {{ reference('PrefillAccount2', 'account', 'prefill2.account_id') }}
    {{ reference('PrefillAccount3', 'account', 'prefill3.account_id') }}
    {{ id('e.currency_id') }} AS CurrencyListID
    currency.name AS CurrencyFullName
    e.gen_insurance_expire_date AS GenInsuranceExpireDate
    e.nonemployee_pay_period_end_date AS NonEmployeePayPeriodEndDate
    {{ id('e.sales_rep_id') }} AS SalesRepListID
    rep.initials AS SalesRepFullName
    -n.end_balance_home_amt AS BalanceHomeAmount
    OpenDate
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call header_view('VendorCredit', 'abmc_bill', kind=12, where='h.is_no_post_bool = 0') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    VendorListID
    {{ id('l.account_id') }} AS APAccountListID
    TxnDate
    {{ amount('l.amount_amt') }} AS CreditAmount
    TermsListID
    Memo
    CurrencyListID
    ExchangeRate
    {{ currency_pair('CreditAmount') }}
    RefNumber
    -l.open_balance_amt AS OpenAmount
    DueDate
    IsPaid
    IsPurchase
    IsRefunded
    HasAttachments
{% endcall %}

{{ bill_line_views('VendorCreditLine', kind=12, credit=true) }}

{{ tree_view('VendorType', 'vendor_type') }}
