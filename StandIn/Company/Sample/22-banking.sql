-- Journal entries, checks, the deposit, card use and a transfer.
{% from 'Macros/sample.sql' import transaction %}

{% set northgate = dict(transaction_name_type=101, vendor_id=4, contact_id='CONTACT-00000004') %}
{% set quayside = dict(transaction_name_type=101, vendor_id=5, contact_id='CONTACT-00000005') %}
{% set revenue_office = dict(transaction_name_type=101, vendor_id=7, contact_id='CONTACT-00000007') %}
{% set vendor = dict(lineitem_name_type=101) %}
{% set rent = [dict(account_id=1, amount_amt=-600),
               dict(account_id=17, amount_amt=600, class_id=1, memo='Rent, first quarter')] %}

{{ transaction('abmc_general_journal', 1, '2004-12-01', 8, 'J-1',
    both=dict(memo='Opening balances'), each=dict(is_begin_balance_bool=1),
    lines=[dict(account_id=1, amount_amt=10000),
           dict(account_id=6, amount_amt=1500),
           dict(account_id=11, amount_amt=-11500, lineitem_name_type=103, other_id=9)]) }}

{{ transaction('abmc_check', 5, '2005-01-06', 3, '101',
    both=quayside, each=vendor, header=dict(transaction_view_type=3), lines=rent) }}

{{ transaction('abmc_deposit', 11, '2005-01-31', 2, none,
    header=dict(memo='January takings'),
    lines=[dict(account_id=1, amount_amt=530),
           dict(account_id=4, amount_amt=-530, lineitem_name_type=100, customer_id=2, payment_method_id=2,
                doc_num='5512')]) }}

{{ transaction('abmc_credit_cardcharge', 20, '2005-03-01', 1, 'N-4540',
    both=northgate, each=vendor, header=dict(transaction_view_type=1),
    lines=[dict(account_id=8, amount_amt=-60),
           dict(account_id=22, amount_amt=60, class_id=2, memo='Grease and degreaser')]) }}

{{ transaction('abmc_credit_cardcharge', 21, '2005-03-03', 11, 'N-4540-C',
    both=northgate, each=vendor, header=dict(transaction_view_type=11),
    lines=[dict(account_id=8, amount_amt=15),
           dict(account_id=22, amount_amt=-15, class_id=2, memo='Degreaser returned')]) }}

-- January's sales tax.
{{ transaction('abmc_check', 27, '2005-03-22', 16, '105',
    both=revenue_office, each=vendor, header=dict(transaction_view_type=16),
    lines=[dict(account_id=1, amount_amt=-20),
           dict(account_id=9, amount_amt=20, item_id=12)]) }}

{{ transaction('abmc_transfer', 28, '2005-03-25', 26, none,
    both=dict(memo='Put aside for spring stock'),
    lines=[dict(account_id=1, amount_amt=-2000),
           dict(account_id=2, amount_amt=2000)]) }}

{{ transaction('abmc_general_journal', 30, '2005-03-31', 8, 'J-2',
    both=dict(memo='From the March statements'), each=dict(is_adjustment_bool=1),
    lines=[dict(account_id=2, amount_amt=4),
           dict(account_id=23, amount_amt=-4),
           dict(account_id=24, amount_amt=10),
           dict(account_id=1, amount_amt=-10)]) }}

-- The rent check as a memorized template, which no report may count.
{{ transaction('abmc_check', 31, '2005-03-31', 3, none,
    both=dict(quayside, is_memorized_transaction_bool=1), each=vendor, header=dict(transaction_view_type=3),
    lines=rent) }}
