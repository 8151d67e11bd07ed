{# The family of advanced-reporting views with one row for each transaction.

   Its tables go by these names: h the header, l the source line (which carries the transaction's own posting),
   c the contact's address, s the ship-to address, tax the sales-tax line. #}
{% from 'Macros/Advanced/columns.sql' import decode, define, divide, id, numeric, select_text, time %}

{% set NAME_TYPES = {100: 'Customer', 101: 'Vendor', 102: 'Employee', 103: 'Other'} %}

{# The WHEN clauses that pick the line's customer, vendor, employee or other name by its name type. #}
{% macro name_by_type() %}
{% for code, name in NAME_TYPES.items() %}
WHEN {{ code }} THEN {{ id('l.%s_id' % name | lower) }}
{% endfor %}
{% endmacro %}

{% set SALES_TAX = 'ABS(COALESCE(tax.amount_amt, 0))' %}
{% set FORM_TOTAL = 'COALESCE(l.amount_amt, l.amount_qnty, 0)' %}

{% set HEADER_COLUMNS = {} %}
{% call define(HEADER_COLUMNS) %}
    h.transaction_id AS TxnID
    {{ time('h.timestamp_tms') }} AS TimeCreated
    {{ time('h.modtimestamp_tms') }} AS TimeModified
    h.trans_num AS TxnNumber
    h.transaction_date AS TxnDate
    h.doc_num AS RefNumber

    {{ id('h.currency_id') }} AS CurrencyListID
    {{ id('h.customer_id') }} AS CustomerListID
    {{ id('h.customer_message_id') }} AS CustomerMsgListID
    {{ id('h.sales_tax_code_id') }} AS CustomerSalesTaxCodeListID
    {{ id('h.employee_id') }} AS EmployeeListID
    {{ id('h.site_id') }} AS InventorySiteListID
    {{ id('h.other_id') }} AS OtherListID
    {{ id('h.payment_method_id') }} AS PaymentMethodListID
    {{ id('h.sales_rep_id') }} AS SalesRepListID
    {{ id('h.ship_via_id') }} AS ShipMethodListID
    {{ id('h.tax_code_id') }} AS TaxCodeListID
    {{ id('h.terms_id') }} AS TermsListID
    {{ id('h.vendor_id') }} AS VendorListID

    h.affects_accounts_type AS AffectsAccountsType
    h.cleared_type AS ClearedType
    h.delivery_date AS DeliveryDate
    h.due_date AS DueDate
    h.exchange_rate AS ExchangeRate
    h.fob AS FOB
    h.last_auditable_action AS LastAuditableAction
    h.memo AS Memo
    h.other AS Other
    h.pay_period_begin_date AS PayPeriodBeginDate
    h.pay_period_end_date AS PayPeriodEndDate
    h.payroll_date AS PayrollDate
    h.po_num AS PONumber
    h.ship_date AS ShipDate
    h.transaction_name_type AS TransactionNameType

    h.has_attachments_bool AS HasAttachments
    h.is_condensed_bool AS IsCondensed
    h.is_deposited_bool AS IsDeposited
    h.is_finance_charge_bool AS IsFinanceCharge
    h.is_paid_bool AS IsPaid
    h.is_no_post_bool AS IsPending
    h.is_purchase_bool AS IsPurchase
    h.is_refunded_bool AS IsRefunded
    h.is_sale_bool AS IsSale
    h.is_to_be_printed_bool AS IsToBePrinted
    h.is_voided_bool AS IsVoided

    {{ id('l.account_id') }} AS AccountListID
    {{ id('l.class_id') }} AS ClassListID
    l.is_manually_closed_bool AS IsManuallyClosed
    {{ decode('l.oxw_state_type', {0: 'None', 1: 'PendingToSend', 2: 'Sent'}, '') }} AS IsToBeEmailed
    {{ decode('l.transaction_name_type', NAME_TYPES) }} AS PayeeEntityType
    CASE l.transaction_name_type {{ name_by_type() }} END AS PayeeEntityListID

    {{ id('tax.item_id') }} AS ItemSalesTaxListID
    COALESCE(tax.unit_price_pct, 0) AS SalesTaxPercentage
    {{ numeric(SALES_TAX) }} AS SalesTaxTotal
    {{ numeric(FORM_TOTAL ~ ' - ' ~ SALES_TAX) }} AS Subtotal
    {{ numeric(FORM_TOTAL) }} AS TotalAmount
{% endcall %}

{# Two columns that repeat an earlier one. `cast` says which of them become NUMERIC(20,5). #}
{% macro currency_pair(column, cast=['home', 'foreign']) %}
{% set foreign = divide(column, 'h.exchange_rate') %}
{{ numeric(column) if 'home' in cast else column }} AS {{ column }}InHomeCurrency
{{ numeric(foreign) if 'foreign' in cast else foreign }} AS {{ column }}InForeignCurrency
{% endmacro %}

{# One statement: v_<name> over <tables>_header and <tables>_lineitem, with the select list in the call block.
   `uses` names those of c, s and tax that the columns read; `kind` is a transaction_view_type. #}
{% macro header_view(name, tables, uses=[], joins='', kind=none, where=none, can_be_memorized=true,
                     standard=HEADER_COLUMNS) %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_{{ name }} AS
{{ select_text(caller(), standard) }}  FROM ZVAdminGroup.{{ tables }}_header AS h
  JOIN ZVAdminGroup.{{ tables }}_lineitem AS l ON l.transaction_id = h.transaction_id
{% if 'c' in uses %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_contacts AS c ON c.contacts_abm_id = h.contact_id
{% endif %}
{% if 's' in uses %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_ship_to AS s ON s.ship_to_abm_id = h.ship_to_id
{% endif %}
{% if 'tax' in uses %}
 OUTER APPLY (SELECT FIRST t.item_id, t.unit_price_pct, t.amount_amt
                FROM ZVAdminGroup.{{ tables }}_lineitem AS t
               WHERE t.transaction_id = h.transaction_id AND t.is_source_bool = 0 AND t.is_trans_tax_bool = 1
               ORDER BY t.account_id, t.target_id) AS tax
{% endif %}
{{ joins }} WHERE {{ ['l.is_source_bool = 1',
                      can_be_memorized and 'h.is_memorized_transaction_bool = 0',
                      kind and 'h.transaction_view_type = %d' % kind,
                      where] | select | join('\n   AND ') }};
go
{% endmacro %}
