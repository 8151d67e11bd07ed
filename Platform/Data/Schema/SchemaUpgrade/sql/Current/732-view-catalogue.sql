{# Statements 732 and 733: the advanced-reporting views, each with the kind of entity that it shows.

   0 transaction      2 list entry               4 transaction without lines   6 build assembly
   1 its line         3 transaction applied to   5 deposit line                7 its line         -1 none of these #}

{% macro has_column(name) -%}
EXISTS (SELECT 1 FROM SYS.SYSCOLUMN AS c WHERE c.table_id = v.tableId AND c.column_name = '{{ name }}')
{%- endmacro %}

{# `auxiliary` gives the codes of the views that the general rules would misjudge. #}
{% macro catalogue(name, auxiliary) %}
CREATE OR REPLACE VIEW ZVAdminGroup.{{ name }} AS
SELECT v.tableId,
       v.entityName,
       CASE
           {% for code, names in auxiliary.items() %}
           WHEN v.entityName IN ('{{ names | join("', '") }}') THEN {{ code }}
           {% endfor %}
           WHEN v.entityName = 'Transfer' THEN 4
           WHEN v.entityName IN ('ReceivePaymentLine', 'BillPaymentCheckLine', 'BillPaymentCreditCardLine') THEN 3
           WHEN {{ has_column('TransactionLineOrder') }}
               THEN CASE v.entityName WHEN 'BuildAssemblyLine' THEN 7 ELSE 1 END
           WHEN v.entityName = 'DepositLine' THEN 5
           WHEN {{ has_column('TxnID') }}
               THEN CASE v.entityName WHEN 'BuildAssembly' THEN 6 ELSE 0 END
           WHEN {{ has_column('ListID') }} THEN 2
           ELSE -1
       END AS entityType
  FROM (SELECT t.table_id AS tableId,
               SUBSTR(t.table_name, 3) AS entityName
          FROM SYS.SYSTABLE AS t
          JOIN SYS.SYSUSER AS u ON u.user_id = t.creator
         WHERE u.user_name = 'ZVAdvancedReportGroup') AS v;
go
{% endmacro %}

{% set line_serials = [
    'InvoiceLineSerial', 'SalesReceiptLineSerial', 'SalesOrderLineSerial', 'CreditMemoLineSerial', 'BillLineSerial',
    'ItemReceiptLineSerial', 'VendorCreditLineSerial', 'SalesTaxPaymentLineSerial', 'CheckLineSerial',
    'CreditCardChargeLineSerial'] %}

{{ catalogue('v_all_transformed_views', {
    -1: ['Note', 'ContactInfo', 'ShipTo', 'Contact', 'SerialNumber', 'ItemGroupComponent',
         'ItemInventoryAssemblyComponent', 'ItemSalesTaxGroupComponent', 'CreditCardCreditLineSerial'] + line_serials,
}) }}

{{ catalogue('v_all_views', {
    2: ['Contact'],
    10: ['Note'],
    11: ['ContactInfo'],
    12: ['ShipTo', 'SerialNumber'],
    13: line_serials + ['TransferInventoryLineSerial'],
    14: ['ItemGroupComponent'],
    15: ['ItemInventoryAssemblyComponent'],
    16: ['ItemSalesTaxGroupComponent'],
    17: ['BillLineInventory', 'BuildAssemblyLineInventory', 'CheckLineInventory', 'CreditCardChargeLineInventory',
         'CreditMemoLineInventory', 'InventoryAdjustmentLineInventory', 'InvoiceLineInventory',
         'ItemReceiptLineInventory', 'JournalEntryLineInventory', 'SalesReceiptLineInventory'],
    18: ['ItemHistory'],
    19: ['GeneralLedgerLine'],
}) }}
