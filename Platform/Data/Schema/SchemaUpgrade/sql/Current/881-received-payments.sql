{# Statements 881 and 882: payments from customers. #}
{% from 'Macros/Advanced/columns.sql' import numeric %}
{% from 'Macros/Advanced/headers.sql' import currency_pair, header_view %}
{% from 'Macros/Advanced/payments.sql' import application_view %}

{% set joins %}
  LEFT OUTER JOIN (SELECT DISTINCT d.transaction_id, d.account_id, d.sibling_account_id
                     FROM ZVAdminGroup.abmc_received_payment_lineitem AS d
                     JOIN ZVAdminGroup.abmc_account_user AS a ON a.account_id = d.account_id
                     JOIN ZVAdminGroup.abmc_account_user AS b ON b.account_id = d.sibling_account_id
                    WHERE d.is_discount_bool = 1) AS discount ON discount.transaction_id = h.transaction_id
  LEFT OUTER JOIN (SELECT d.transaction_id, SUM(d.amount_amt) AS total
                     FROM ZVAdminGroup.abmc_received_payment_lineitem AS d
                    WHERE d.is_applied_discount_bool = 1 OR d.is_discount_bool = 1
                    GROUP BY d.transaction_id) AS discounts ON discounts.transaction_id = h.transaction_id
  LEFT OUTER JOIN (SELECT d.transaction_id, d.account_id, d.amount_amt
                     FROM ZVAdminGroup.abmc_received_payment_lineitem AS d
                     JOIN ZVAdminGroup.abmc_account_internal AS a ON a.account_id = d.account_id
                    WHERE a.special_type = 7) AS special ON special.transaction_id = h.transaction_id
  {# The links that use a payment up: to invoices, refunds and journal entries. #}
  LEFT OUTER JOIN (SELECT k.transaction_id, ABS(SUM(COALESCE(k.amount_amt, k.amount_qnty, 0))) AS total
                     FROM ZVAdminGroup.abmc_transaction_link AS k
                    WHERE k.link_type IN (3, 4, 10, 22, 24)
                    GROUP BY k.transaction_id) AS applied ON applied.transaction_id = h.transaction_id
{% endset %}
{% call header_view('ReceivePayment', 'abmc_received_payment', joins=joins) %}
    TxnID
    TimeCreated
    TimeModified
    TxnNumber
    h.customer_id AS CustomerListID
    special.account_id AS SpecialAccountListID
    COALESCE(discount.account_id, l.sibling_account_id) AS ARAccountListID
    TxnDate
    RefNumber
    COALESCE(CASE WHEN l.is_discount_bool = 1 THEN discounts.total ELSE l.amount_amt END, 0) AS TotalAmount
    CurrencyListID
    ExchangeRate
    {{ currency_pair('TotalAmount', cast=['foreign']) }}
    PaymentMethodListID
    Memo
    {# A discount that comes with no money is shown under Undeposited Funds (special type 5). #}
    CASE WHEN discount.transaction_id IS NULL THEN l.account_id
         WHEN TotalAmount <> 0 THEN discount.sibling_account_id
         ELSE (SELECT MIN(a.account_id)
                 FROM ZVAdminGroup.abmc_account_user AS a
                 JOIN ZVAdminGroup.abmc_account_internal AS n ON n.account_id = a.account_id
                WHERE n.special_type = 5) END AS DepositToAccountListID
    CASE WHEN COALESCE(special.account_id, 0) = 0
         THEN {{ numeric('TotalAmount - h.exchange_rate * COALESCE(applied.total, 0)') }}
         ELSE -special.amount_amt END AS UnusedPayment
    ClearedType
    IsDeposited
    h.is_bounced_bool AS IsBounced
    LastAuditableAction
    HasAttachments
    l.is_no_post_bool AS IsPending
{% endcall %}

{% call application_view('ReceivePaymentLine', 'abmc_received_payment', payment_links=[4, 10, 24], discount_link=5,
                         targets={4: ('Invoice', 'abmc_invoice'),
                                  3: ('Check', 'abmc_check'),
                                  13: ('ARRefundCreditCard', 'abmc_customer_refund'),
                                  25: ('Statement Charge', 'abmc_statement_charge')}) %}
    CustomerListID
    CurrencyGainLossHomeAmount
    CurrencyGainLossAccountID
    AppliedToTxnDiscountAccountListID
    AppliedToTxnDiscountClassListID
{% endcall %}
