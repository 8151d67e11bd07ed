-- The chart of accounts, with the balances of the trial balance.
{% import 'Macros/sample.sql' as sample %}

INSERT INTO ZVAdminGroup.abmc_account_user (account_id, account_num, name, type, parent_id, sublevel) VALUES
    (1,  '1000', 'Checking',               0,  0,  0),
    (2,  '1010', 'Savings',                0,  0,  0),
    (3,  '1100', 'Accounts Receivable',    1,  0,  0),
    (4,  '1200', 'Undeposited Funds',      2,  0,  0),
    (5,  '1300', 'Inventory Asset',        2,  0,  0),
    (6,  '1500', 'Equipment',              3,  0,  0),
    (7,  '2000', 'Accounts Payable',       5,  0,  0),
    (8,  '2050', 'Company Card',           6,  0,  0),
    (9,  '2100', 'Sales Tax Payable',      7,  0,  0),
    (10, '2200', 'Payroll Liabilities',    7,  0,  0),
    (11, '3000', 'Opening Balance Equity', 9,  0,  0),
    (12, '4000', 'Sales',                  10, 0,  0),
    (13, '4010', 'Merchandise',            10, 12, 1),
    (14, '4020', 'Repairs',                10, 12, 1),
    (15, '4900', 'Discounts Given',        10, 0,  0),
    (16, '5000', 'Cost of Goods Sold',     11, 0,  0),
    (17, '6000', 'Rent',                   12, 0,  0),
    (18, '6100', 'Utilities',              12, 0,  0),
    (19, '6110', 'Electricity',            12, 18, 1),
    (20, '6120', 'Telephone',              12, 18, 1),
    (21, '6200', 'Payroll Expenses',       12, 0,  0),
    (22, '6300', 'Shop Supplies',          12, 0,  0),
    (23, '7000', 'Interest Income',        13, 0,  0),
    (24, '8000', 'Bank Charges',           14, 0,  0),
    (25, '9000', 'Estimates',              15, 0,  0),
    (26, '9010', 'Sales Orders',           15, 0,  0),
    (27, '9020', 'Purchase Orders',        15, 0,  0)
go

UPDATE ZVAdminGroup.abmc_account_user
SET description = 'Main business account', bank_number = '0001234567'
WHERE account_id = 1
go

INSERT INTO ZVAdminGroup.abmc_account_internal (account_id, special_type, ending_balance_amt) VALUES
    (1,  0,  6791),
    (2,  0,  2004),
    (3,  2,  157),
    (4,  5,  0),
    (5,  15, 560),
    (6,  0,  1500),
    (7,  3,  -720),
    (8,  0,  -180),
    (9,  4,  -11),
    (10, 11, -12),
    (11, 1,  -11500),
    (12, 0,  -20),
    (13, 0,  -705),
    (14, 0,  -280),
    (15, 0,  18),
    (16, 16, 400),
    (17, 0,  1200),
    (18, 0,  0),
    (19, 0,  90),
    (20, 0,  45),
    (21, 12, 612),
    (22, 0,  45),
    (23, 0,  -4),
    (24, 0,  10),
    (25, 14, 0),
    (26, 20, 0),
    (27, 10, 0)
go

{{ sample.stamp_lists(['abmc_account_user']) }}
