-- Transactions with vendors, and the stock that they bring.
{% from 'Macros/sample.sql' import transaction %}

{% set northgate = dict(vendor_id=4, contact_id='CONTACT-00000004') %}
{% set quayside = dict(vendor_id=5, contact_id='CONTACT-00000005') %}
{% set city_power = dict(vendor_id=6, contact_id='CONTACT-00000006') %}
{% set vendor = dict(transaction_name_type=101, lineitem_name_type=101) %}
{% set settled = dict(account_id=7, open_balance_amt=0, is_arap_bool=1, is_paid_bool=1) %}

-- Of this order one frame is still to come.
{{ transaction('abmc_purchase_order', 3, '2005-01-03', 17, 'P-1',
    both=dict(northgate, is_no_post_bool=1, is_purchase_bool=1, is_purchase_order_bool=1), each=vendor,
    header=dict(terms_id=1, due_date='2005-02-02', expected_date='2005-01-05', vendor_message='Use the back door'),
    lines=[dict(account_id=27, amount_amt=-1120),
           dict(account_id=5, amount_amt=400, item_id=2, quantity_qnty=10, unit_price_amt=40, open_qnty=0,
                is_received_bool=1),
           dict(account_id=5, amount_amt=720, item_id=3, quantity_qnty=6, unit_price_amt=120, open_qnty=1)]) }}

{{ transaction('abmc_bill', 4, '2005-01-05', 9, 'N-4410',
    both=dict(northgate, due_date='2005-02-04', is_purchase_bool=1), each=vendor,
    header=dict(transaction_view_type=9, terms_id=1, is_paid_bool=1),
    lines=[dict(settled, amount_amt=-880),
           dict(account_id=5, amount_amt=400, item_id=2, quantity_qnty=10, unit_price_amt=40),
           dict(account_id=5, amount_amt=480, item_id=3, quantity_qnty=4, unit_price_amt=120)]) }}

{{ transaction('abmc_item_assembly', 6, '2005-01-10', 29, 'B-1',
    header=dict(item_id=4, memo='Two city bikes'), each=dict(is_build_bool=1),
    lines=[dict(account_id=5, amount_amt=400, item_id=4, quantity_qnty=2),
           dict(account_id=5, amount_amt=-240, item_id=3, quantity_qnty=-2),
           dict(account_id=5, amount_amt=-160, item_id=2, quantity_qnty=-4)]) }}

-- A vendor credit for a buckled wheel, set against the bill when that is paid.
{{ transaction('abmc_bill', 12, '2005-02-02', 12, 'N-4410-C',
    both=dict(northgate, is_purchase_bool=1), each=vendor,
    header=dict(transaction_view_type=12, is_paid_bool=1),
    lines=[dict(settled, amount_amt=40),
           dict(account_id=5, amount_amt=-40, item_id=2, quantity_qnty=-1, unit_price_amt=40)]) }}

{{ transaction('abmc_bill_check', 13, '2005-02-04', 14, '102',
    both=northgate, each=vendor,
    lines=[dict(account_id=1, amount_amt=-840, is_paid_bool=1),
           dict(settled, amount_amt=840)]) }}

{{ transaction('abmc_bill', 14, '2005-02-07', 9, 'U-0205',
    both=dict(city_power, due_date='2005-03-09', is_purchase_bool=1), each=vendor,
    header=dict(transaction_view_type=9, terms_id=1, is_paid_bool=1),
    lines=[dict(settled, amount_amt=-135),
           dict(account_id=19, amount_amt=90, class_id=1, memo='January electricity'),
           dict(account_id=20, amount_amt=45, class_id=1, memo='January telephone')]) }}

{{ transaction('abmc_bill_ccard', 15, '2005-02-10', 15, 'U-0205',
    both=city_power, each=vendor,
    lines=[dict(account_id=8, amount_amt=-135, is_paid_bool=1),
           dict(settled, amount_amt=135)]) }}

-- An item receipt: goods that came ahead of their bill.
{{ transaction('abmc_bill', 22, '2005-03-07', 19, 'N-4562',
    both=dict(northgate, is_purchase_bool=1), each=dict(vendor, is_receipt_bool=1),
    header=dict(transaction_view_type=19),
    lines=[dict(account_id=7, amount_amt=-120, open_balance_amt=-120, is_arap_bool=1),
           dict(account_id=5, amount_amt=120, item_id=3, quantity_qnty=1, unit_price_amt=120)]) }}

{{ transaction('abmc_inventory_adjust', 23, '2005-03-10', 18, 'A-1',
    header=dict(memo='Wheel damaged in the workshop'),
    lines=[dict(account_id=16, amount_amt=40, class_id=2),
           dict(account_id=5, amount_amt=-40, item_id=2, quantity_qnty=-1)]) }}

{{ transaction('abmc_bill', 29, '2005-03-28', 9, 'Q-0405',
    both=dict(quayside, due_date='2005-04-07', is_purchase_bool=1), each=vendor,
    header=dict(transaction_view_type=9, terms_id=2),
    lines=[dict(account_id=7, amount_amt=-600, open_balance_amt=-600, is_arap_bool=1),
           dict(account_id=17, amount_amt=600, class_id=1, memo='Rent, second quarter')]) }}
