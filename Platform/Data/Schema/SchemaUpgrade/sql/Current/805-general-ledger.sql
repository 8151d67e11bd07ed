{# Statements 805 to 820: the posting lines of each area in one shape, and the general ledger made of them. #}
{% from 'Macros/Advanced/columns.sql' import ACCOUNT_TYPES, define, grant_select, id, in_unit, numeric, reference,
    select, select_columns, time %}
{% from 'Macros/Advanced/lines.sql' import inventory_records %}

{% set SIGNED_COLUMNS = {} %}
{% call define(SIGNED_COLUMNS) %}
    l.transaction_view_type AS TViewType
    l.transaction_id AS TransactionID
    l.target_id AS TargetID
    l.modtimestamp_tms AS modtimestamp_tms
    l.account_id AS account_id
    l.item_id AS item_id
    l.customer_id AS customer_id
    l.class_id AS class_id
    l.vendor_id AS vendor_id
    l.transaction_date AS TxnDate
    l.amount_amt AS SignedAmount
    l.foreign_amount_amt AS SignedForeignAmount
    l.cogs_amt AS SignedCOGSAmount
    l.quantity_qnty AS SignedQuantity
    l.open_qnty AS OpenQuantity
    l.exchange_rate AS ExchangeRate
    l.currency_id AS currency_id
    l.is_source_bool AS IsSource
{% endcall %}

{% set POSTED = 'l.is_no_post_bool = 0' %}
{% set NOT_MEMORIZED = 'l.is_memorized_transaction_bool = 0' %}
{% set NO_STOCK = dict(SignedCOGSAmount=0, SignedQuantity=0, OpenQuantity=0) %}

{# The posting lines of <tables>_lineitem. Keyword arguments replace columns. #}
{% macro lines(tables, columns=SIGNED_COLUMNS, join='', where=POSTED ~ ' AND ' ~ NOT_MEMORIZED) %}
{{ select_columns(dict(columns, **kwargs)) }}  FROM ZVAdminGroup.{{ tables }}_lineitem AS l{{ join }}
 WHERE {{ where }}
{%- endmacro %}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_ARTxnLine AS
{{ [lines('abmc_invoice'),
    lines('abmc_credit_memo'),
    lines('abmc_customer_refund', item_id='NULL', class_id='NULL', **NO_STOCK),
    lines('abmc_deposit', item_id='NULL', **NO_STOCK),
    lines('abmc_received_payment', item_id='NULL', **NO_STOCK),
    lines('abmc_sales_receipt'),
    lines('abmc_statement_charge'),
    lines('abmc_general_journal', OpenQuantity=0)] | join('\nUNION\n') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_APTxnLine AS
{{ [lines('abmc_bill_ccard', item_id=0, **NO_STOCK),
    lines('abmc_inventory_transfer', customer_id=0, vendor_id=0, SignedCOGSAmount=0.0, OpenQuantity=0),
    lines('abmc_credit_cardcharge'),
    lines('abmc_check'),
    lines('abmc_bill_check', item_id='NULL', **NO_STOCK),
    lines('abmc_bill'),
    lines('abmc_general_journal', OpenQuantity=0)] | join('\nUNION\n') }};
go

{# In the payroll view class_id follows account_id. #}
{% set PAY_COLUMNS = {} %}
{% for name, value in SIGNED_COLUMNS.items() %}
    {% do PAY_COLUMNS.update(class_id=SIGNED_COLUMNS.class_id) if name == 'item_id' %}
    {% do PAY_COLUMNS.update({name: value}) %}
{% endfor %}
{% do PAY_COLUMNS.update(item_id='NULL', vendor_id='NULL',
                         SignedCOGSAmount=0.0, SignedQuantity=0.0, OpenQuantity=0.0) %}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_PayTxnLine AS
{{ [lines('es_liability_adjust', PAY_COLUMNS, where=POSTED,
          customer_id='NULL', SignedCOGSAmount='NULL', SignedQuantity='NULL', OpenQuantity='NULL'),
    lines('es_liability_payment', PAY_COLUMNS, where=NOT_MEMORIZED),
    lines('es_paycheck', PAY_COLUMNS, where=POSTED)] | join('\nUNION\n') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_InvTxnLine AS
{{ [lines('abmc_inventory_adjust', class_id='NULL', vendor_id='NULL'),
    lines('abmc_item_assembly', customer_id='NULL', class_id='NULL', vendor_id='NULL', OpenQuantity=0),
    lines('abmc_transfer', item_id='NULL', class_id='NULL', **NO_STOCK)] | join('\nUNION\n') }};
go

{% set RECORD_COLUMNS = dict(SIGNED_COLUMNS,
    TargetID='r.target_id',
    account_id='r.account_id',
    class_id='NULL',
    SignedAmount='r.amount_amt',
    SignedForeignAmount='r.foreign_amount_amt',
    SignedCOGSAmount='NULL',
    SignedQuantity='r.quantity_qnty',
    OpenQuantity='NULL') %}

{% macro records(tables) -%}
{% set join = '\n  JOIN %s AS r ON r.target_id = l.target_id' % inventory_records(tables) %}
{{ lines(tables, RECORD_COLUMNS, join, **kwargs) }}
{%- endmacro %}

{# Two records of one line can be equal, and both post: hence UNION ALL, here and in the ledger. #}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_TxnLineInventory AS
{{ [records('abmc_bill', SignedCOGSAmount='l.cogs_amt', OpenQuantity='l.open_qnty'),
    records('abmc_check'),
    records('abmc_credit_cardcharge'),
    records('abmc_credit_memo'),
    records('abmc_general_journal'),
    records('abmc_inventory_adjust', vendor_id='NULL'),
    records('abmc_invoice'),
    records('abmc_item_assembly', customer_id='NULL', vendor_id='NULL'),
    records('abmc_statement_charge'),
    records('abmc_sales_receipt')] | join('\nUNION ALL\n') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_AcctTxnLine AS
{{ lines('abmc_transfer', item_id='NULL', customer_id='NULL', **NO_STOCK) }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_AccountType AS
{% for code, name in ACCOUNT_TYPES.items() %}
SELECT {{ code }} AS AccountTypeID, '{{ name }}' AS AccountTypeName{{ ';' if loop.last else ' UNION ALL' }}
{% endfor %}
go

{% set LEDGER_COLUMNS = {} %}
{% call define(LEDGER_COLUMNS) %}
    CASE WHEN p.SignedAmount >= 0 THEN 'Debit' ELSE 'Credit' END AS DebitOrCredit
    p.TViewType AS TViewType
    COALESCE(t.TViewTypeName, 'NONE') AS TViewTypeName
    account_type.AccountTypeName AS AccountTypeName
    {{ reference('Account', 'account', 'account.account_id') }}
    {{ reference('Item', 'item', 'item.item_id') }}
    {{ reference('Customer', 'customer', 'customer.customer_id') }}
    {{ id('vendor.vendor_id') }} AS VendorListID
    vendor.name AS VendorFullName
{% endcall %}

{# The columns with which both ledger views end. #}
{% set FIGURES %}
    p.TxnDate AS TxnDate
    ABS(p.SignedAmount) AS Amount
    ABS(p.SignedForeignAmount) AS ForeignAmount
    {{ numeric('p.SignedCOGSAmount') }} AS COGSAmount
    {{ numeric(in_unit('ABS(COALESCE(p.SignedQuantity, 0))')) }} AS Quantity
    p.OpenQuantity AS OpenQuantity
    p.ExchangeRate AS ExchangeRate
    p.currency_id AS currency_id
    p.IsSource AS IsSource
    {{ time('p.modtimestamp_tms') }} AS TimeModified
{% endset %}

{% set LOOKUPS %}
  JOIN ZVAdminGroup.abmc_account_user AS account ON account.account_id = p.account_id
  JOIN ZVReportAdminGroup.v_AccountType AS account_type ON account_type.AccountTypeID = account.type
  LEFT OUTER JOIN ZVReportAdminGroup.v_TransactionTypes AS t
    ON t.TransactionID = p.TransactionID AND t.TargetID = p.TargetID
  LEFT OUTER JOIN ZVAdminGroup.abmc_unit AS u ON u.unit_id = t.UnitID
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS item ON item.item_id = p.item_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_customer_user AS customer ON customer.customer_id = p.customer_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_vendor_user AS vendor ON vendor.vendor_id = p.vendor_id
{%- endset %}

{# Subtotals, groups and tax groups only repeat the amounts of other lines. #}
{% set IS_OWN_AMOUNT = 'item.item_type IS NULL OR item.item_type NOT IN (6, 7, 11)' %}

{% macro postings_of(view) %}
    SELECT {{ SIGNED_COLUMNS | join(', ') }}
      FROM ZVReportAdminGroup.{{ view }} AS v
{%- endmacro %}

{# Journal lines are in both of the first two views, and UNION makes them one. Funds transfers are also in two, but
   with different columns filled, so they are taken from v_AcctTxnLine alone. #}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_GeneralLedgerLine AS
WITH postings AS (
{{ postings_of('v_ARTxnLine') }}
    UNION
{{ postings_of('v_APTxnLine') }}
    UNION ALL
{{ postings_of('v_PayTxnLine') }}
    UNION ALL
{{ postings_of('v_InvTxnLine') }}
     WHERE NOT EXISTS (SELECT 1
                         FROM ZVAdminGroup.abmc_transfer_lineitem AS l
                        WHERE l.target_id = v.TargetID AND l.transaction_id = v.TransactionID)
    UNION ALL
{{ postings_of('v_AcctTxnLine') }}
    UNION ALL
{{ postings_of('v_TxnLineInventory') }})
{% call select(LEDGER_COLUMNS) %}
    DebitOrCredit
    COALESCE(t.TransactionID, 0) AS TxnID
    COALESCE(t.TargetID, 0) AS TxnLineID
    TViewType
    TViewTypeName
    AccountTypeName
    AccountListID
    AccountFullName
    ItemListID
    ItemFullName
    CustomerListID
    CustomerFullName
    {{ id('class.class_id') }} AS ClassListID
    class.name AS ClassFullName
    VendorListID
    VendorFullName
    {{ FIGURES }}
{% endcall %}
  FROM postings AS p
{{ LOOKUPS }}
  LEFT OUTER JOIN ZVAdminGroup.abmc_class AS class ON class.class_id = p.class_id
 WHERE {{ IS_OWN_AMOUNT }};
go

{% for view in ['v_ARTxnLine', 'v_APTxnLine', 'v_PayTxnLine', 'v_InvTxnLine', 'v_AcctTxnLine', 'v_TxnLineInventory',
                'v_AccountType'] %}
{{ grant_select('ZVReportAdminGroup.' ~ view) }}
{% endfor %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_GeneralLedgerPayLine AS
{% call select(LEDGER_COLUMNS) %}
    DebitOrCredit
    COALESCE(p.TransactionID, 0) AS TxnID
    COALESCE(p.TargetID, 0) AS TxnLineID
    TViewType
    TViewTypeName
    AccountTypeName
    AccountListID
    ItemListID
    CustomerListID
    {{ id('p.class_id') }} AS ClassListID
    VendorListID
    {{ FIGURES }}
{% endcall %}
  FROM ZVReportAdminGroup.v_PayTxnLine AS p
{{ LOOKUPS }}
 WHERE {{ IS_OWN_AMOUNT }};
go
