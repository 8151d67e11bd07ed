{# Statement 878: the key columns of every advanced-reporting view, by its entity type or else by its name. #}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_PrimaryKey AS
SELECT 'v_' || v.entityName AS ViewName,
       CASE WHEN v.entityName IN ('CustomFieldsForTxnLineItems', 'CustomFieldsForTxnNames')
            THEN 'TxnID, TxnLineID, Position'
            WHEN v.entityType IN (0, 4, 6) THEN 'TxnID'
            WHEN v.entityType IN (1, 7) THEN 'TxnID, TxnLineID'
            WHEN v.entityType = 2 THEN 'ListID'
            WHEN v.entityType = 3 THEN 'TxnID, AppliedToTxnID'
            WHEN v.entityType = 5 THEN 'DepositTxnID, DepositTxnLineID'
{% for pattern, key in [
    ('%Serial', 'TxnLineID, SerialNumberID'),
    ('%Inventory', 'TxnInvLineID'),
    ('%ItemGroupComponent', 'ItemGroupListID, ItemListID'),
    ('%ItemInventoryAssemblyComponent', 'ItemInventoryAssemblyListID, ItemListID'),
    ('%ItemSalesTaxGroupComponent', 'ItemSalesTaxGroupListID, ItemSalesTaxListID'),
    ('Contact', 'ListID'),
    ('ContactInfo', 'NameListID, ContactName'),
    ('Note', 'NoteID'),
    ('SerialNumber', 'ID'),
    ('ShipTo', 'ID'),
    ('TransactionLink', 'LinkID'),
    ('TxnDeleted', 'TransactionID'),
    ('TxnDeletedLine', 'TransactionID, TargetID'),
    ('PriceLevelItem', 'PriceLevelListID, ItemListID'),
    ('CustomFieldsForItems', 'EntityType, EntityListID, Position'),
    ('CustomFieldsForNames', 'EntityType, EntityListID, Position'),
    ('%CustomFieldsDefs', 'Position')] %}
            WHEN v.entityType = -1 AND v.entityName LIKE '{{ pattern }}' THEN '{{ key }}'
{% endfor %}
            END AS PrimaryKey
  FROM ZVAdminGroup.v_all_transformed_views AS v
 WHERE v.entityName <> 'PrimaryKey';
go
