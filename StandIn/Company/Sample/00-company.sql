-- Harbor Lane Cycles, a bicycle shop: set up on 1 December 2004, with books to 31 March 2005.
--
-- Trial balance, worked out by hand. Debits are stored positive, credits negative.
--
--     id  account                    debit   credit
--      1  Checking                   6,791
--      2  Savings                    2,004
--      3  Accounts Receivable          157
--      4  Undeposited Funds              0
--      5  Inventory Asset              560
--      6  Equipment                  1,500
--      7  Accounts Payable                      720
--      8  Company Card                          180
--      9  Sales Tax Payable                      11
--     10  Payroll Liabilities                    12
--     11  Opening Balance Equity             11,500
--     12  Sales                                  20
--     13  Sales:Merchandise                     705
--     14  Sales:Repairs                         280
--     15  Discounts Given               18
--     16  Cost of Goods Sold           400
--     17  Rent                       1,200
--     19  Utilities:Electricity         90
--     20  Utilities:Telephone           45
--     21  Payroll Expenses             612
--     22  Shop Supplies                 45
--     23  Interest Income                         4
--     24  Bank Charges                  10
--                                   ------   ------
--                                   13,432   13,432
--
--     month          income  expenses
--     December 2004     100         0
--     January 2005      510       800
--     February 2005     377       295
--     March 2005          4     1,307

-- The users have no password: whoever wants to log in as one grants it first.
GRANT CONNECT TO Admin
go
GRANT CONNECT TO Bookkeeper
go
GRANT MEMBERSHIP IN GROUP ZVUserGroup TO Admin, Bookkeeper
go

{% for name, value in [('CompanyFileName', 'Harbor Lane Cycles'), ('UserCount', '2'),
                       ('NextRecNum', '400'), ('NextInventoryRecNum', '8')] %}
UPDATE ZVAdminGroup.cf_sysinfo SET sysinfo_value = '{{ value }}' WHERE sysinfo_name = '{{ name }}'
go
{% endfor %}

INSERT INTO ZVAdminGroup.abmc_tsafe (admin_name, admin_key) VALUES ('Admin', 'SAMPLE')
go

-- The fifth byte is the first month of the fiscal year: January.
INSERT INTO ZVAdminGroup.I_SPECIAL (key_fld, rec_num, data_fld) VALUES (0, 3, 0x0000000001)
go

-- One little-endian number for each of 32 list types. Names (type 2) up to 3 and items (type 3) up to 2 are
-- older than the lists' migration and keep identifiers of the old form.
INSERT INTO ZVAdminGroup.abmc_opaque_storage (external_key, blob)
VALUES ('EdListsPreMigrationHighestRecordNumbers', 0x00000000000000000300000002000000{{ '00000000' * 28 }})
go

INSERT INTO ZVAdminGroup.abmc_entitlement (entitlement_id, name, attributes_id) VALUES
    (20,  'Scheduled Reports', 1),
    (134, 'Remote Access',     1),
    (183, 'Custom Reporting',  1)
go
INSERT INTO ZVAdminGroup.abmc_role (role_id) VALUES (1)
go
INSERT INTO ZVAdminGroup.abmc_role_action (role_id, entitlement_id) VALUES (1, 20), (1, 183)
go
INSERT INTO ZVAdminGroup.abmc_user_role (user_id, role_id) VALUES (1, 1)
go
