{# Statements 783 to 786: currencies; customers and jobs, with their messages and types. #}
{% from 'Macros/Advanced/columns.sql' import address, decode, full_name, id, reference %}
{% from 'Macros/Advanced/lists.sql' import list_view, tree_view %}

{% set joins %}
 OUTER APPLY (SELECT FIRST r.exchange_rate, r.as_of_date
                FROM ZVAdminGroup.abmc_exchange_rate_history AS r
               WHERE r.currency_id = e.currency_id AND r.as_of_date <= CURRENT DATE
               ORDER BY r.as_of_date DESC) AS rate
{% endset %}
{% call list_view('Currency', 'abmc_currency', 'currency_id', joins) %}
    Name
    IsActive
    e.code AS CurrencyCode
    e.separator AS ThousandSeparator
    e.separator_grouping AS ThousandSeparatorGrouping
    e.decimal_places AS DecimalPlaces
    e.decimal_separator AS DecimalSeparator
    e.is_user_defined_currency_bool AS IsUserDefinedCurrency
    rate.exchange_rate AS ExchangeRate
    rate.as_of_date AS AsOfDate
    {{ reference('GainLossAccount', 'account', 'e.gain_loss_account_id') }}
{% endcall %}

{% set joins %}
  JOIN ZVAdminGroup.abmc_customer_internal AS n ON n.customer_id = e.customer_id
  JOIN ZVAdminGroup.abmc_contacts AS c ON c.name_id = e.customer_id AND c.expired_date IS NULL
  LEFT OUTER JOIN ZVAdminGroup.abmc_terms AS terms ON terms.terms_id = e.terms_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_sales_rep AS rep ON rep.sales_rep_id = e.sales_rep_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_sales_tax_code AS tax_code ON tax_code.sales_tax_code_id = e.sales_tax_code_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS tax_item ON tax_item.item_id = e.tax_item_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_payment_method AS method ON method.payment_method_id = e.payment_method_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_currency AS currency ON currency.currency_id = e.currency_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_price_level AS price_level ON price_level.price_level_id = e.price_level_id
{% endset %}
{% call list_view('Customer', 'abmc_customer_user', 'customer_id', joins) %}
    Name
    {{ full_name('customer', 'e.customer_id') }} AS FullName
    IsActive
    {{ reference('Class', 'class', 'e.class_id') }}
    {{ reference('Parent', 'customer', 'e.parent_id') }}
    Sublevel
    CompanyName
    Salutation
    FirstName
    MiddleName
    LastName
    JobTitle
    {{ address('BillAddress', 'c.') }}
    {{ reference('CustomerType', 'customertype', 'e.customer_type_id') }}
    {{ id('e.terms_id') }} AS TermsListID
    terms.name AS TermsFullName
    {{ id('e.sales_rep_id') }} AS SalesRepListID
    rep.initials AS SalesRepFullName
    n.end_balance_amt AS Balance
    {{ id('e.sales_tax_code_id') }} AS SalesTaxCodeListID
    tax_code.code AS SalesTaxCodeFullName
    {{ id('e.tax_item_id') }} AS ItemSalesTaxListID
    tax_item.name AS ItemSalesTaxFullName
    e.resale_num AS ResaleNumber
    AccountNumber
    e.credit_limit_amt AS CreditLimit
    {{ id('e.payment_method_id') }} AS PreferredPaymentMethodListID
    method.name AS PreferredPaymentMethodFullName
    {{ decode('e.job_status_type', {
        1: 'Pending', 2: 'Awarded', 3: 'InProgress', 4: 'Closed', 5: 'NotAwarded'}, 'None') }} AS JobStatus
    e.job_start_date AS JobStartDate
    e.job_projected_end_date AS JobProjectedEndDate
    e.job_end_date AS JobEndDate
    e.job_description AS JobDesc
    {{ reference('JobType', 'jobtype', 'e.job_type_id') }}
    {{ decode('e.last_send_method_type', {0: 'E-mail', 2: 'E-mail', 4: 'Mail'}, 'None') }} AS PreferredDeliveryMethod
    {{ id('price_level.price_level_id') }} AS PriceLevelListID
    price_level.name AS PriceLevelFullName
    {{ id('e.currency_id') }} AS CurrencyListID
    currency.name AS CurrencyFullName
    n.end_balance_home_amt AS BalanceHomeAmount
    e.nonemployee_pay_period_end_date AS NonEmployeePayPeriodEndDate
    n.estimate_total_amt AS EstimateTotalAmount
    OpenDate
    NextDisplayIndex
    HasAttachments
{% endcall %}

{% call list_view('CustomerMsg', 'abmc_customer_message', 'customer_message_id') %}
    e.cust_message AS Name
    IsActive
{% endcall %}

{{ tree_view('CustomerType', 'customer_type') }}
