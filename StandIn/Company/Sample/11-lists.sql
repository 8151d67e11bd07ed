-- The smaller lists.
{% import 'Macros/sample.sql' as sample %}

INSERT INTO ZVAdminGroup.abmc_class (class_id, name, parent_id, sublevel) VALUES
    (1, 'Shop',     0, 0),
    (2, 'Workshop', 1, 1)
go

INSERT INTO ZVAdminGroup.abmc_customer_type (customer_type_id, name, parent_id, sublevel) VALUES
    (1, 'Business', 0, 0),
    (2, 'Fleet',    1, 1),
    (3, 'Retail',   0, 0)
go

INSERT INTO ZVAdminGroup.abmc_job_type (job_type_id, name) VALUES (1, 'Overhaul')
go

INSERT INTO ZVAdminGroup.abmc_vendor_type (vendor_type_id, name) VALUES (1, 'Suppliers'), (2, 'Tax agency')
go

INSERT INTO ZVAdminGroup.abmc_terms
    (terms_id, name, terms_type, discount_pct, standard_due_days, standard_discount_days,
     day_of_month_due, discount_day_of_month, date_mininmum_days)
VALUES
    (1, 'Net 30',         0, 0, 30,   0,    NULL, NULL, NULL),
    (2, 'Due on the 7th', 1, 1, NULL, NULL, 7,    1,    5)
go

INSERT INTO ZVAdminGroup.abmc_payment_method (payment_method_id, name, payment_method_type) VALUES
    (1, 'Cash',  0),
    (2, 'Check', 1)
go

INSERT INTO ZVAdminGroup.abmc_sales_tax_code (sales_tax_code_id, code, description, is_taxable_bool) VALUES
    (1, 'Tax', 'Taxable sales',     1),
    (2, 'Non', 'Non-taxable sales', 0)
go

INSERT INTO ZVAdminGroup.abmc_price_level (price_level_id, name, price_level_type, value_pct)
VALUES (1, 'Club members', 0, -10)
go

INSERT INTO ZVAdminGroup.abmc_sales_rep (sales_rep_id, name_id, initials) VALUES (1, 8, 'SO')
go

INSERT INTO ZVAdminGroup.abmc_shipping (shipping_id, name) VALUES (1, 'Cargo bike')
go

INSERT INTO ZVAdminGroup.abmc_customer_message (customer_message_id, cust_message)
VALUES (1, 'Thank you for your business.')
go

INSERT INTO ZVAdminGroup.abmc_custom_style (custom_style_id, name, style_view_type) VALUES (1, 'Shop invoice', 4)
go

INSERT INTO ZVAdminGroup.abmc_todo (todo_id, todo_text, remind_date) VALUES (1, 'Order spring stock', '2005-04-04')
go

INSERT INTO ZVAdminGroup.abmc_memorized_transactions (memorized_transactions_id) VALUES (1)
go

{{ sample.stamp_lists(['abmc_class', 'abmc_customer_type', 'abmc_job_type', 'abmc_vendor_type', 'abmc_terms',
                       'abmc_payment_method', 'abmc_sales_tax_code', 'abmc_price_level', 'abmc_sales_rep',
                       'abmc_shipping', 'abmc_customer_message', 'abmc_custom_style', 'abmc_todo']) }}
