-- Transactions with customers. Transactions are numbered by date across all files.
{% from 'Macros/sample.sql' import transaction %}

{% set alder = dict(customer_id=1, contact_id='CONTACT-00000001') %}
{% set overhaul = dict(customer_id=2, contact_id='CONTACT-00000002') %}
{% set dana = dict(customer_id=3, contact_id='CONTACT-00000003') %}
{% set customer = dict(transaction_name_type=100, lineitem_name_type=100) %}
{% set sale = dict(customer, is_sale_bool=1, class_id=1) %}

-- The only sale of 2004, at Dana's old address.
{{ transaction('abmc_sales_receipt', 2, '2004-12-15', 5, 'R-1',
    both=dict(dana, contact_id='CONTACT-00000011'), each=sale,
    header=dict(is_sale_bool=1, payment_method_id=1),
    lines=[dict(account_id=1, amount_amt=100, payment_method_id=1),
           dict(account_id=14, amount_amt=-100, item_id=1, quantity_qnty=-2, unit_price_amt=50)]) }}

-- Two bikes are quoted and ordered; one is invoiced, paid and the money deposited.
{{ transaction('abmc_estimate', 7, '2005-01-12', 24, 'E-1',
    both=dict(overhaul, is_no_post_bool=1), each=dict(sale, is_estimated_bool=1),
    header=dict(is_sale_bool=1, terms_id=1, sales_rep_id=1),
    lines=[dict(account_id=25, amount_amt=800),
           dict(account_id=13, amount_amt=-800, item_id=4, quantity_qnty=-2, unit_price_amt=400,
                estimate_amt=-800, nom_total_amt=-800)]) }}

{{ transaction('abmc_sales_order', 8, '2005-01-14', 27, 'O-1',
    both=dict(overhaul, is_no_post_bool=1), each=dict(sale, is_sales_order_bool=1),
    header=dict(is_sale_bool=1, is_active_bool=1, terms_id=1, sales_rep_id=1, po_num='AC-77'),
    lines=[dict(account_id=26, amount_amt=800, due_date='2005-02-13'),
           dict(account_id=13, amount_amt=-800, item_id=4, quantity_qnty=-2, unit_price_amt=400, open_qnty=-1)]) }}

{{ transaction('abmc_invoice', 9, '2005-01-20', 4, '1001',
    both=dict(overhaul, due_date='2005-02-19'), each=sale,
    header=dict(is_sale_bool=1, is_paid_bool=1, terms_id=1, sales_rep_id=1, po_num='AC-77', sales_order_num='O-1',
                sales_tax_code_id=1, customer_message_id=1, custom_style_id=1, ship_via_id=1,
                ship_to_id='SHIPTO-000000001', ship_date='2005-01-21', memo='First bike of the fleet'),
    lines=[dict(account_id=3, amount_amt=530, open_balance_amt=0, is_arap_bool=1, is_paid_bool=1),
           dict(account_id=13, amount_amt=-400, item_id=4, quantity_qnty=-1, unit_price_amt=400, cogs_amt=-200,
                sales_tax_code_id=1, is_item_from_sales_order_bool=1),
           dict(item_id=9, quantity_qnty=-1),
           dict(account_id=14, amount_amt=-100, item_id=1, quantity_qnty=-2, unit_price_amt=50, class_id=2,
                sales_tax_code_id=2),
           dict(account_id=13, amount_amt=-10, item_id=5, quantity_qnty=-1, unit_price_amt=10, sales_tax_code_id=2),
           dict(amount_amt=-110, is_groupend_row_bool=1),
           dict(account_id=9, amount_amt=-20, item_id=12, unit_price_pct=5, vendor_id=7, is_trans_tax_bool=1)]) }}

{{ transaction('abmc_received_payment', 10, '2005-01-28', 7, '5512',
    both=dict(customer_id=2, payment_method_id=2, is_deposited_bool=1), each=customer,
    lines=[dict(account_id=4, amount_amt=530),
           dict(account_id=3, amount_amt=-530, open_balance_amt=0, is_arap_bool=1, is_paid_bool=1)]) }}

-- Dana returns one of two wheels, and still owes 107.
{{ transaction('abmc_invoice', 16, '2005-02-14', 4, '1002',
    both=dict(dana, due_date='2005-02-14'), each=dict(sale, sales_tax_code_id=2),
    header=dict(is_sale_bool=1, sales_tax_code_id=2, custom_style_id=1, is_to_be_printed_bool=1),
    lines=[dict(account_id=3, amount_amt=182, open_balance_amt=107, is_arap_bool=1),
           dict(account_id=13, amount_amt=-150, item_id=2, quantity_qnty=-2, unit_price_amt=75, cogs_amt=-80),
           dict(account_id=14, amount_amt=-30, item_id=15, quantity_qnty=-1, unit_price_amt=30, class_id=2),
           dict(amount_amt=-180, item_id=8),
           dict(account_id=15, amount_amt=18, item_id=10, unit_price_pct=-10),
           dict(account_id=12, amount_amt=-20, item_id=7, quantity_qnty=-1, unit_price_amt=20)]) }}

{{ transaction('abmc_credit_memo', 17, '2005-02-18', 6, '1003',
    both=dana, each=sale,
    header=dict(is_sale_bool=1, is_paid_bool=1, sales_tax_code_id=2, memo='Wheel returned'),
    lines=[dict(account_id=3, amount_amt=-75, open_balance_amt=0, is_arap_bool=1, is_paid_bool=1),
           dict(account_id=13, amount_amt=75, item_id=2, quantity_qnty=1, unit_price_amt=75, cogs_amt=40)]) }}

{{ transaction('abmc_sales_receipt', 18, '2005-02-21', 5, 'R-2',
    both=alder, each=sale,
    header=dict(is_sale_bool=1, payment_method_id=2, sales_tax_code_id=1),
    lines=[dict(account_id=1, amount_amt=231, payment_method_id=2),
           dict(account_id=13, amount_amt=-220, item_id=3, quantity_qnty=-1, unit_price_amt=220, cogs_amt=-120,
                sales_tax_code_id=1),
           dict(account_id=9, amount_amt=-11, item_id=12, unit_price_pct=5, vendor_id=7, is_trans_tax_bool=1)]) }}

{{ transaction('abmc_statement_charge', 19, '2005-02-25', 25, 'C-1',
    both=dict(customer_id=1, due_date='2005-03-27'), each=dict(sale, class_id=2),
    header=dict(is_sale_bool=1, terms_id=1),
    lines=[dict(account_id=3, amount_amt=50, open_balance_amt=50, is_arap_bool=1, memo='Roadside repair'),
           dict(account_id=14, amount_amt=-50, item_id=1, quantity_qnty=-1, unit_price_amt=50)]) }}

-- The cost of what was sold moves from Inventory Asset (5) to Cost of Goods Sold (16), and back on a return.
INSERT INTO ZVAdminGroup.abmc_invoice_inventory_lineitem
    (inventory_record_id, target_id, target_type, account_id, amount_amt, quantity_qnty)
VALUES
    (1, 91,  0, 5,  -200, -1),
    (2, 91,  1, 16, 200,  1),
    (3, 161, 0, 5,  -80,  -2),
    (4, 161, 1, 16, 80,   2)
go

INSERT INTO ZVAdminGroup.abmc_credit_memo_inventory_lineitem
    (inventory_record_id, target_id, target_type, account_id, amount_amt, quantity_qnty)
VALUES
    (5, 171, 0, 5,  40,  1),
    (6, 171, 1, 16, -40, -1)
go

INSERT INTO ZVAdminGroup.abmc_sale_receipt_inventory_lineitem
    (inventory_record_id, target_id, target_type, account_id, amount_amt, quantity_qnty)
VALUES
    (7, 181, 0, 5,  -120, -1),
    (8, 181, 1, 16, 120,  1)
go
