-- Items of all twelve types, and what happened to the three that are stocked.
{% import 'Macros/sample.sql' as sample %}

{% set items = [
    dict(item_id=1, item_type=0, name='Repair Labor', description='Workshop time, per hour', post_account_id=14,
         sales_price_amt=50, sales_tax_code_id=2),
    dict(item_id=2, item_type=1, name='Wheel', description='28-inch wheel', purchase_description='Wheel, 28 inch',
         post_account_id=13, cogs_account_id=16, asset_account_id=5, sales_price_amt=75, unit_cost_amt=40,
         sales_tax_code_id=1, preferred_vendor_id=4, reorder_point_qnty=4, delete_count=1),
    dict(item_id=3, item_type=1, name='Frame', description='Steel frame', purchase_description='Frame, steel',
         post_account_id=13, cogs_account_id=16, asset_account_id=5, sales_price_amt=220, unit_cost_amt=120,
         sales_tax_code_id=1, preferred_vendor_id=4, reorder_point_qnty=2),
    dict(item_id=4, item_type=2, name='City Bike', description='City bike, built in our workshop',
         post_account_id=13, cogs_account_id=16, asset_account_id=5, sales_price_amt=400, unit_cost_amt=200,
         sales_tax_code_id=1, assembly_build_point_qnty=1),
    dict(item_id=5, item_type=3, name='Cables', description='Brake and gear cables', post_account_id=13,
         sales_price_amt=10, sales_tax_code_id=2),
    dict(item_id=6, item_type=4, name='Repair Stand', purchase_description='Electric repair stand',
         post_account_id=6, asset_account_id=6, unit_cost_amt=1500, cost_basis_amt=1500, book_value_amt=1500,
         purchase_date='2004-12-01', is_new_bool=1, location='Workshop', serial_num='RS-2041'),
    dict(item_id=7, item_type=5, name='Delivery', description='Delivery in town', post_account_id=12,
         sales_price_amt=20, sales_tax_code_id=2),
    dict(item_id=8, item_type=6, name='Subtotal', description='Subtotal'),
    dict(item_id=9, item_type=7, name='Tune-up', description='Full tune-up', is_group_bool=1, print_grouped_bool=1),
    dict(item_id=10, item_type=8, name='Club Discount', description='Cycling club discount', post_account_id=15,
         sales_price_pct=-10, sales_tax_code_id=2),
    dict(item_id=11, item_type=9, name='Cash Payment', post_account_id=4, payment_method_id=1, deposit_type=0),
    dict(item_id=12, item_type=10, name='State Tax', description='State sales tax', post_account_id=9,
         sales_price_pct=5, tax_agency_id=7),
    dict(item_id=13, item_type=10, name='City Tax', description='City sales tax', post_account_id=9,
         sales_price_pct=1, tax_agency_id=7),
    dict(item_id=14, item_type=11, name='State and City Tax', sales_price_pct=6, is_group_bool=1),
    dict(item_id=15, item_type=0, name='Wheel Truing', description='Truing, per pair', post_account_id=14,
         sales_price_amt=30, sales_tax_code_id=2, parent_id=1, sublevel=1),
] %}
BEGIN
{% for item in items %}
    {{ sample.insert('abmc_item_user', dict(item, item_abm_id=sample.abm_id('ITEM', item.item_id))) }}
{% endfor %}
END
go

INSERT INTO ZVAdminGroup.abmc_item_internal
    (item_id, on_hand_qnty, average_cost_qnty, value_on_hand_amt, on_order_qnty, sales_order_qnty)
VALUES
    (2, 3, 40,  120, 0, 0),
    (3, 2, 120, 240, 1, 0),
    (4, 1, 200, 200, 0, 1)
go

INSERT INTO ZVAdminGroup.abmc_item_internal (item_id)
SELECT item_id FROM ZVAdminGroup.abmc_item_user WHERE item_type NOT IN (1, 2)
go

INSERT INTO ZVAdminGroup.abmc_grouped_items (item_id, position, sub_item_id, quantity_qnty) VALUES
    (4,  0, 3,  1),
    (4,  1, 2,  2),
    (9,  0, 1,  2),
    (9,  1, 5,  1),
    (14, 0, 12, NULL),
    (14, 1, 13, NULL)
go

INSERT INTO ZVAdminGroup.abmc_item_history
    (item_id, sequence_number, transaction_id, target_id, transaction_date,
     quantity_on_hand, average_cost, value_on_hand, quantity_on_order, quantity_on_sales_order)
VALUES
    (2, 1, 4,  41,  '2005-01-05', 10, 40,  400, 0, 0),
    (2, 2, 6,  62,  '2005-01-10', 6,  40,  240, 0, 0),
    (2, 3, 12, 121, '2005-02-02', 5,  40,  200, 0, 0),
    (2, 4, 16, 161, '2005-02-14', 3,  40,  120, 0, 0),
    (2, 5, 17, 171, '2005-02-18', 4,  40,  160, 0, 0),
    (2, 6, 23, 231, '2005-03-10', 3,  40,  120, 0, 0),
    (3, 1, 4,  42,  '2005-01-05', 4,  120, 480, 2, 0),
    (3, 2, 6,  61,  '2005-01-10', 2,  120, 240, 2, 0),
    (3, 3, 18, 181, '2005-02-21', 1,  120, 120, 2, 0),
    (3, 4, 22, 221, '2005-03-07', 2,  120, 240, 1, 0),
    (4, 1, 6,  60,  '2005-01-10', 2,  200, 400, 0, 0),
    (4, 2, 9,  91,  '2005-01-20', 1,  200, 200, 0, 1)
go

{{ sample.stamp_lists(['abmc_item_user']) }}
