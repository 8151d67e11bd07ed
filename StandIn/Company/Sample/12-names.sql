-- Customers (1 to 3, and the deleted 10), vendors (4 to 7), the employee (8) and the owner (9).
{% import 'Macros/sample.sql' as sample %}

-- Old files write "no terms" as 0. Record 3 was used twice before.
INSERT INTO ZVAdminGroup.abmc_customer_user
    (customer_id, customer_abm_id, name, parent_id, sublevel, customer_type_id, terms_id, sales_rep_id,
     price_level_id, payment_method_id, sales_tax_code_id, tax_item_id, credit_limit_amt, delete_count, is_deleted_bool)
VALUES
    (1,  'NAME-00000000001', 'Alder Courier Service', 0, 0, 2,    1, 1,    NULL, 2,    1,    12,   2000, 0, 0),
    (2,  'NAME-00000000002', 'Fleet Overhaul',        1, 1, 2,    1, 1,    NULL, 2,    1,    12,   NULL, 0, 0),
    (3,  'NAME-00000000003', 'Dana O''Brook',         0, 0, 3,    0, NULL, 1,    1,    2,    NULL, NULL, 2, 0),
    (10, 'NAME-00000000010', NULL,                    0, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1)
go

UPDATE ZVAdminGroup.abmc_customer_user
SET job_type_id = 1, job_status_type = 3, job_description = 'Renew the courier fleet',
    job_start_date = '2005-01-12', job_projected_end_date = '2005-04-30'
WHERE customer_id = 2
go

INSERT INTO ZVAdminGroup.abmc_customer_internal (customer_id, end_balance_amt, estimate_total_amt, open_date) VALUES
    (1,  50,  0,   '2004-12-01'),
    (2,  0,   800, '2004-12-01'),
    (3,  107, 0,   '2004-12-01'),
    (10, 0,   0,   '2004-12-01')
go

INSERT INTO ZVAdminGroup.abmc_vendor_user
    (vendor_id, vendor_abm_id, name, name_on_check, vendor_type_id, terms_id, tax_identifier, is_1099_vendor_bool)
VALUES
    (4, 'NAME-00000000004', 'Northgate Cycle Supply',   'Northgate Cycle Supply',  1,    1, NULL,         0),
    (5, 'NAME-00000000005', 'Quayside Properties',      'Quayside Properties LLC', NULL, 2, '00-0000005', 1),
    (6, 'NAME-00000000006', 'City Power and Telephone', NULL,                      NULL, 1, NULL,         0),
    (7, 'NAME-00000000007', 'Revenue Office',           NULL,                      2,    0, NULL,         0)
go

INSERT INTO ZVAdminGroup.abmc_vendor_internal (vendor_id, end_balance_amt, open_date) VALUES
    (4, -120, '2004-12-01'),
    (5, -600, '2004-12-01'),
    (6, 0,    '2004-12-01'),
    (7, 0,    '2004-12-01')
go

INSERT INTO ZVAdminGroup.abmc_employee
    (employee_id, employee_abm_id, name, name_on_check, employee_type, class_id, open_date)
VALUES (8, 'NAME-00000000008', 'Sam Ortega', 'Samuel Ortega', 0, 2, '2004-12-01')
go

INSERT INTO ZVAdminGroup.abmc_other_user (other_id, other_abm_id, name) VALUES (9, 'NAME-00000000009', 'Robin Hale')
go
INSERT INTO ZVAdminGroup.abmc_other_internal (other_id, open_date) VALUES (9, '2004-12-01')
go

-- A current contact has its name's number; contact 11 is an address that customer 3 has left.
INSERT INTO ZVAdminGroup.abmc_contacts
    (contacts_abm_id, name_id, company_name, first_name, last_name, address_line1, address_line2, telephone_num1,
     email, expired_date)
VALUES
    ('CONTACT-00000001', 1, 'Alder Courier Service', 'Kim', 'Alder', 'Alder Courier Service', '12 Dock Road',
     '555-0101', 'kim@alder.example', NULL),
    ('CONTACT-00000002', 2, 'Alder Courier Service', 'Kim', 'Alder', 'Alder Courier Service', '12 Dock Road',
     '555-0101', 'kim@alder.example', NULL),
    ('CONTACT-00000003', 3, NULL, 'Dana', 'O''Brook', 'Dana O''Brook', '7 Mill Street',
     '555-0103', 'dana@mail.example', NULL),
    ('CONTACT-00000004', 4, 'Northgate Cycle Supply', NULL, NULL, 'Northgate Cycle Supply', '400 Foundry Way',
     '555-0104', 'orders@northgate.example', NULL),
    ('CONTACT-00000005', 5, 'Quayside Properties', NULL, NULL, 'Quayside Properties', '1 Harbor Lane',
     '555-0105', NULL, NULL),
    ('CONTACT-00000006', 6, 'City Power and Telephone', NULL, NULL, 'City Power and Telephone', 'PO Box 60',
     '555-0106', NULL, NULL),
    ('CONTACT-00000007', 7, 'Revenue Office', NULL, NULL, 'Revenue Office', 'PO Box 70',
     '555-0107', NULL, NULL),
    ('CONTACT-00000008', 8, NULL, 'Sam', 'Ortega', 'Sam Ortega', '88 Orchard Row',
     '555-0108', NULL, NULL),
    ('CONTACT-00000009', 9, NULL, 'Robin', 'Hale', 'Robin Hale', '9 Beacon Hill',
     '555-0109', NULL, NULL),
    ('CONTACT-00000011', 3, NULL, 'Dana', 'O''Brook', 'Dana O''Brook', '31 Canal Walk',
     '555-0103', NULL, '2005-01-31')
go

UPDATE ZVAdminGroup.abmc_contacts
SET city = 'Port Ellery', state = 'ME', postal_code = '04999', db_created_tms = '2004-12-01', db_modified_tms = '2004-12-01'
go

INSERT INTO ZVAdminGroup.abmc_ship_to
    (ship_to_abm_id, name_id, address_line1, address_line2, city, state, postal_code, db_created_tms, db_modified_tms)
VALUES ('SHIPTO-000000001', 1, 'Alder Courier Depot', '14 Dock Road', 'Port Ellery', 'ME', '04999',
        '2004-12-01', '2004-12-01')
go

INSERT INTO ZVAdminGroup.abmc_custom_field (abm_id, position, field) VALUES ('NAME-00000000001', 0, 'Harbor district')
go

{{ sample.stamp_lists(['abmc_customer_user', 'abmc_vendor_user', 'abmc_employee', 'abmc_other_user']) }}
