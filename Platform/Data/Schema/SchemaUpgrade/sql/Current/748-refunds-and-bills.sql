{# Statements 748 to 758: card refunds to customers, bills and their payments. #}
{% from 'Macros/Advanced/columns.sql' import address, amount, id, numeric %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/lines.sql' import inventory_view %}
{% from 'Macros/Advanced/payments.sql' import application_view %}
{% from 'Macros/Advanced/purchases.sql' import bill_line_views %}

{% call header_view('ARRefundCreditCard', 'abmc_customer_refund', uses=['c']) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    CustomerListID
    {{ id('l.account_id') }} AS RefundFromAccountListID
    {{ id('l.sibling_account_id') }} AS ARAccountListID
    TxnDate
    RefNumber
    -{{ amount('l.amount_amt') }} AS TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount', cast=[]) }}
    {{ address('Address', 'c.') }}
    PaymentMethodListID
    Memo
    ClearedType
    IsDeposited
    IsRefunded
    LastAuditableAction
    l.is_arap_bool AS IsArAp
    l.is_gain_loss_target_bool AS IsGainLoss
    l.is_paid_bool AS IsPaid
    {{ amount('l.open_balance_amt') }} AS OpenBalanceAmount
    l.reconcile_date AS ReconcileDate
    l.reimbursed_type AS ReimbursedType
    HasAttachments
    {{ id('l.vendor_id') }} AS VendorListID
{% endcall %}

{% call header_view('Bill', 'abmc_bill', kind=9, where='h.is_no_post_bool = 0') %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    VendorListID
    {{ id('l.account_id') }} AS APAccountListID
    TxnDate
    DueDate
    {{ amount('-l.amount_amt') }} AS AmountDue
    CurrencyListID
    ExchangeRate
    {{ currency_pair('AmountDue') }}
    RefNumber
    TermsListID
    Memo
    -l.open_balance_amt AS OpenAmount
    IsPaid
    IsPurchase
    IsRefunded
    HasAttachments
{% endcall %}

{{ bill_line_views('BillLine', kind=9) }}
{{ inventory_view('BillLine', 'abmc_bill', kind=9) }}
{{ inventory_view('VendorCreditLine', 'abmc_bill', kind=12) }}
{{ inventory_view('CreditCardCreditLine', 'abmc_credit_cardcharge', kind=11) }}

{# The columns with which both kinds of bill payment begin. #}
{% macro bill_payment_columns(paying_account) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    h.vendor_id AS PayeeEntityListID
    l.sibling_account_id AS APAccountListID
    TxnDate
    l.account_id AS {{ paying_account }}
    -COALESCE(l.amount_amt, 0) AS Amount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('Amount', cast=[]) }}
    RefNumber
    Memo
{% endmacro %}

{# One statement. A payment can be applied to a bill or to another payment of its own kind. #}
{% macro bill_payment_lines(name, tables, link_type, kind, kind_name) %}
{% call application_view(name, tables, payment_links=[link_type], discount_link=16,
                         targets={kind: (kind_name, tables), 9: ('Bill', 'abmc_bill')}) %}
    AppliedToTxnDiscountAccountListID
    AppliedToTxnDiscountClassListID
    CurrencyGainLossHomeAmount
    CurrencyGainLossAccountID
{% endcall %}
{% endmacro %}

{% call header_view('BillPaymentCheck', 'abmc_bill_check', uses=['c']) %}
    {{ bill_payment_columns('BankAccountListID') }}
    HasAttachments
    {{ address('Address', 'c.') }}
    IsToBePrinted
    {{ id('l.customer_id') }} AS CustomerListID
    DeliveryDate
{% endcall %}

{{ bill_payment_lines('BillPaymentCheckLine', 'abmc_bill_check', link_type=6, kind=14, kind_name='BillToCheck') }}

{% call header_view('BillPaymentCreditCard', 'abmc_bill_ccard') %}
    {{ bill_payment_columns('CreditCardAccountListID') }}
    DueDate
    HasAttachments
    {{ numeric('h.end_balance_amt') }} AS EndBalance
    IsPurchase
{% endcall %}

{{ bill_payment_lines('BillPaymentCreditCardLine', 'abmc_bill_ccard', link_type=7, kind=15,
                      kind_name='BillToCreditCard') }}
