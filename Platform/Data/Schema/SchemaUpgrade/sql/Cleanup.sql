{# Drops the derived objects that must not survive an upgrade. #}

{# Dropping a view of an unknown owner is an error, and older files lack the reporting groups. #}
{% macro drop_views(owner, views) %}
{% for view in views %}
IF EXISTS (SELECT 1 FROM SYS.SYSUSER WHERE user_name = '{{ owner }}') THEN
    DROP VIEW IF EXISTS {{ owner }}.{{ view }};
END IF;
go
{% endfor %}
{% endmacro %}

{% set custom_field_views = [
    'v_CustomFieldsForItems',
    'v_CustomFieldsForNames',
    'v_CustomFieldsForTxnLineItems',
    'v_CustomFieldsForTxnNames',
] %}

{# From version 78.9 on the name is that of a table, which stays. #}
IF EXISTS (SELECT 1
             FROM SYS.SYSTAB t
             JOIN SYS.SYSUSER u ON u.user_id = t.creator
            WHERE u.user_name = 'ZVAdminGroup' AND t.table_name = 'mv_search_data' AND t.table_type = 2) THEN
    DROP MATERIALIZED VIEW IF EXISTS ZVAdminGroup.mv_search_data;
END IF;
go

{% for view in [
    'mv_bill_sn',
    'mv_check_sn',
    'mv_credit_cardcharge_sn',
    'mv_credit_memo_sn',
    'mv_estimate_sn',
    'mv_inventory_adjust_sn',
    'mv_item_assembly_sn_s',
    'mv_item_assembly_sn_t',
    'mv_inventory_transfer_sn',
    'mv_invoice_sn',
    'mv_item_assembly_sn',
    'mv_purchase_order_sn',
    'mv_sales_order_sn',
    'mv_sales_receipt_sn',
    'mv_statement_charge_sn',
] %}
DROP MATERIALIZED VIEW IF EXISTS ZVAdminGroup.{{ view }};
go
{% endfor %}

IF (SELECT COUNT(*) FROM sa_conn_info() WHERE Name = 'RefreshMvSearchDataOnIdleEvent') > 0 THEN
    ALTER EVENT RefreshMvSearchDataOnIdleEvent DISABLE;
END IF;
go
DROP EVENT IF EXISTS ZVAdminGroup.RefreshSearchIndexDataOnIdleEvent;
go
DROP EVENT IF EXISTS ZVAdminGroup.RefreshMvSearchDataOnIdleEvent;
go
DROP FUNCTION IF EXISTS ZVAdminGroup.GetCfInt;
go
DROP EVENT IF EXISTS ZVAdminGroup.AutoBackupEvent;
go
DROP EVENT IF EXISTS ZVAdminGroup.AggregatePerformanceData;
go
DROP FUNCTION IF EXISTS ZVAdminGroup.RefreshMaterializedViewSearchData;
go
DROP PROCEDURE IF EXISTS ZVAdminGroup.GetPriceRuleEntityPairs;
go

{{ drop_views('ZVAdvancedReportGroup', [
    'v_ARTxnLine',
    'v_APTxnLine',
    'v_PayTxnLine',
    'v_InvTxnLine',
    'v_AcctTxnLine',
    'v_AccountType',
    'v_TxnLineInventory',
    'v_TransactionTypesBase',
    'v_TransactionTypes',
    'v_ItemHistoryTransactionTypes',
]) }}
{{ drop_views('ZVAdvancedReportGroup', custom_field_views) }}
{{ drop_views('ZVReportAdminGroup', custom_field_views) }}
{{ drop_views('ZVAdvancedReportGroup', ['v_PriceRule', 'v_PriceRuleDetail']) }}
