{# Everything that the product's search can find: one row for each list entry, transaction line and attached document.
   Macros/Search holds the members' fields. #}
{% import 'Macros/Search/Lists.sql' as lists %}
{% import 'Macros/Search/Transactions.sql' as txns %}
{% from 'Macros/Search/Row.sql' import loose_documents %}
{% from 'Macros/Search/Shared.sql' import shared_expressions %}
CREATE OR REPLACE VIEW ZVAdminGroup.v_search_data AS
{{ shared_expressions() }}
{{ [
    lists.customers(),
    lists.vendors(),
    lists.employees(),
    lists.other_names(),
    lists.accounts(),
    lists.fixed_assets_and_groups(),
    lists.goods_and_services(),
    lists.taxes_and_subtotals(),
    lists.payment_items(),
    lists.payroll_items(),
    lists.price_levels(),
    lists.time_activities(),
    lists.to_dos(),
    lists.sites(),
    lists.item_sites(),

    txns.invoices(),
    txns.estimates(),
    txns.checks('3, 16'),
    txns.deposits(),
    txns.sales_orders(),
    txns.sales_receipts(),
    txns.purchase_orders(),
    txns.received_payments(),
    txns.bills('9, 12, 19'),
    txns.bill_payments(30, 'bill_ccard'),
    txns.bill_payments('CASE source.transaction_view_type WHEN 27 THEN 100 ELSE 32 END', 'bill_check'),
    txns.card_charges('1, 11'),
    txns.card_refunds(),
    txns.credit_memos(),
    txns.journal_entries(),
    txns.assembly_builds(),
    txns.inventory_adjustments(),
    txns.statement_charges(),
    txns.transfers(),
    txns.inventory_transfers(),
    txns.paychecks(),
    txns.liability_checks(),
    txns.payroll_adjustments(),

    txns.invoices(doc=(5, 4)),
    lists.customers(doc=(1, 0)),
    lists.vendors(doc=(1, 1)),
    lists.employees(doc=(1, 2)),
    lists.other_names(doc=(1, 3)),
    lists.accounts(doc=(2, 0)),
    lists.fixed_asset_documents(doc=(2, 3)),
    txns.estimates(doc=(5, 24)),
    txns.checks('3', doc=(5, 3)),
    txns.deposits(doc=(5, 2)),
    txns.sales_orders(doc=(5, 27)),
    txns.sales_receipts(doc=(5, 5)),
    txns.purchase_orders(doc=(5, 17)),
    txns.received_payments(doc=(5, 7)),
    txns.bills('9', doc=(5, 9)),
    txns.card_charges('11', doc=(5, 1)),
    txns.credit_memos(doc=(5, 6)),
    txns.journal_entries(doc=(5, 8)),
    txns.assembly_builds(doc=(5, 29)),
    txns.inventory_adjustments(doc=(5, 18)),
    txns.transfers(doc=(5, 26)),
    txns.paychecks(doc=(5, 20)),
    lists.item_documents(doc=(3, none)),
    txns.bills('19', doc=(5, 19)),
    loose_documents('doc.entity_kind = 6 AND doc.entity_type = 1'),
    loose_documents('doc.entity_kind = 6 AND doc.entity_type = 2'),
    loose_documents('doc.entity_kind = 4 AND doc.entity_type IS NULL'),
] | join('UNION ALL\n') }}
go

GRANT SELECT ON ZVAdminGroup.v_search_data TO ZVUserGroup FROM ZVAdminGroup;
go
