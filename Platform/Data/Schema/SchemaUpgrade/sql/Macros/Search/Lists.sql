{# The search view's members for list entries; Row.sql explains the notation. The entry is `e`. Given `doc`, a member
   lists the documents attached to its entries, and its text stops early. #}
{% from 'Macros/Search/Row.sql' import address, code_name, day, email, member, signed %}

{% set roles = {
    'root':           ('abmc_customer_user', 'root.customer_id = e.root_id', 'INNER'),
    'customer_type':  ('abmc_customer_type', 'customer_type.customer_type_id = e.customer_type_id'),
    'vendor_type':    ('abmc_vendor_type', 'vendor_type.vendor_type_id = e.vendor_type_id'),
    'job_type':       ('abmc_job_type', 'job_type.job_type_id = e.job_type_id'),
    'sales_rep':      ('abmc_sales_rep', 'sales_rep.sales_rep_id = e.sales_rep_id'),
    'price_level':    ('abmc_price_level', 'price_level.price_level_id = e.price_level_id'),
    'payment_method': ('abmc_payment_method', 'payment_method.payment_method_id = e.payment_method_id'),
    'tax_code':       ('abmc_sales_tax_code', 'tax_code.sales_tax_code_id = e.sales_tax_code_id'),
    'tax_item':       ('abmc_item_user', 'tax_item.item_id = e.tax_item_id'),
    'terms':          ('abmc_terms', 'terms.terms_id = e.terms_id'),
    'class':          ('abmc_class', 'class.class_id = e.class_id'),
    'ship_to':        ('abmc_ship_to', 'ship_to.ship_to_abm_id = e.ship_to_abm_id'),
    'hr':             ('es_employee_hr', 'hr.employee_id = e.employee_id'),
    'item':           ('abmc_item_user', 'item.item_id = e.item_id'),
    'parent_item':    ('abmc_item_user', 'parent_item.item_id = e.parent_id'),
    'parent_account': ('abmc_account_user', 'parent_account.account_id = e.parent_id'),
    'asset':          ('abmc_account_user', 'asset.account_id = e.asset_account_id'),
    'cogs':           ('abmc_account_user', 'cogs.account_id = e.cogs_account_id'),
    'posting':        ('abmc_account_user', 'posting.account_id = e.post_account_id'),
    'expense':        ('abmc_account_user', 'expense.account_id = e.expense_account_id'),
    'liability':      ('abmc_account_user', 'liability.account_id = e.liability_account_id'),
    'agency':         ('abmc_vendor_user', 'agency.vendor_id = e.agency_id'),
    'tax_agency':     ('abmc_vendor_user', 'tax_agency.vendor_id = e.tax_agency_id'),
    'supplier':       ('abmc_vendor_user', 'supplier.vendor_id = e.preferred_vendor_id'),
    'vendor':         ('abmc_vendor_user', 'vendor.vendor_id = e.vendor_id'),
    'employee':       ('abmc_employee', 'employee.employee_id = e.employee_id'),
    'other_name':     ('abmc_other_user', 'other_name.other_id = e.other_id'),
    'customer':       ('abmc_customer_user', 'customer.customer_id = e.customer_id'),
    'customer_root':  ('abmc_customer_user', 'customer_root.customer_id = customer.root_id'),
    'job':            ('abmc_customer_user', 'job.customer_id = e.job_id'),
    'job_root':       ('abmc_customer_user', 'job_root.customer_id = job.root_id'),
    'payroll_item':   ('es_payroll_item', 'payroll_item.payroll_item_id = e.payroll_item_id'),
    'bar':            ('abmc_bar_code', 'bar.record_id = e.item_id AND bar.record_type_id = ' ~ (2 ** 24 + 3)),
} %}

{# `list` names the key column and the expression that holds the entry's custom fields. #}
{% macro entry(type, list, tables, doc=none, where=[], more_roles={}) %}
{% set id = 'e.' ~ list ~ '_id' %}
{% set fields = caller() %}
{% call member(type, id, 'e.db_created_tms', tables,
               dict(roles, custom=('t_' ~ list, 'custom.id = ' ~ id), **more_roles),
               ['e.is_deleted_bool = 0'] + where, doc=doc) %}
{{ fields }}
{% endcall %}
{% endmacro %}

{# A name is listed once for each of its current contacts, and not at all when they have all expired. #}
{% macro name_entry(type, list, tables, doc) %}
{% set fields = caller() %}
{% call entry(type, list, tables, doc, ['contact.expired_date IS NULL'],
              {'contact': ('abmc_contacts', 'contact.name_id = e.' ~ list ~ '_id')}) %}
{{ fields }}
{% endcall %}
{% endmacro %}

{% set person = 'contact.first_name; contact.middle_initial; contact.last_name' %}
{% set place = 'contact.city; contact.state; contact.postal_code; contact.country' %}
{% set phones = 'contact.telephone_num1; contact.telephone_num2; contact.cellular_num; contact.fax_num' %}
{% set emails = email('contact.email') ~ '; ' ~ email('contact.emailCC') %}
{% set street = address('contact.address_line') %}

{% macro customers(doc=none) %}
{% call name_entry(1, 'customer', ['abmc_customer_user e'], doc) %}
    +CASE WHEN e.parent_id = 0 THEN '1' ELSE '0' END;
    CASE WHEN e.parent_id = 0 THEN e.name ELSE root.name END;
    CASE WHEN e.parent_id = 0 THEN '' ELSE e.name END;
    customer_type.name; sales_rep.initials; tax_item.name; tax_code.code; price_level.name; payment_method.name;
    job_type.name; {{ signed('e.credit_limit_amt') }}; e.job_description; {{ person }}; contact.account_num; terms.name;
    {{ phones }}; {{ place }}; {{ emails }}; {{ street }}; contact.contact1; contact.contact2; contact.company_name;
    {{ address('ship_to.address_line') }};
    {{ 'e.is_hidden_bool' if doc else '^e.is_hidden_bool; custom.cf_values_list; class.name; (empty)' }};
{% endcall %}
{% endmacro %}

{% macro vendors(doc=none) %}
{% call name_entry(2, 'vendor', ['abmc_vendor_user e'], doc) %}
    e.name; e.name_on_check; e.tax_identifier; vendor_type.name; {{ person }}; {{ phones }}; {{ place }}; {{ emails }};
    {{ street }}; contact.contact1; contact.contact2; contact.company_name; contact.account_num; terms.name;
    {{ 'e.is_hidden_bool' if doc else '^e.is_hidden_bool; custom.cf_values_list; class.name; (empty)' }};
{% endcall %}
{% endmacro %}

{% macro employees(doc=none) %}
{% call name_entry(3, 'employee', ['abmc_employee e'], doc) %}
    e.name; {{ person }}; hr.job_description; hr.department; hr.job_title; contact.account_num;
    contact.telephone_num1; contact.telephone_num2; (empty); contact.fax_num; contact.pager_num; contact.pager_pin;
    contact.cellular_num; {{ place }}; {{ emails }}; {{ street }}; contact.company_name;
    {{ 'e.is_hidden_bool' if doc else '^e.is_hidden_bool; custom.cf_values_list; ^(empty)' }};
{% endcall %}
{% endmacro %}

{% macro other_names(doc=none) %}
{% call name_entry(4, 'other', ['abmc_other_user e', 'abmc_other_internal i ON i.other_id = e.other_id'], doc) %}
    e.name; {{ person }}; contact.telephone_num1; (empty); contact.telephone_num2; contact.cellular_num;
    contact.fax_num; {{ place }}; {{ email('contact.email') }}; contact.contact1; contact.contact2; contact.account_num;
    {{ street }}; contact.company_name; ^e.is_hidden_bool;
    {{ 'class.name; (empty);' if not doc }}
{% endcall %}
{% endmacro %}

{% macro accounts(doc=none) %}
{% call entry(5, 'account', ['abmc_account_user e', 'abmc_account_internal i ON i.account_id = e.account_id'], doc) %}
    e.name; e.description; e.account_num; e.bank_number; parent_account.name;
    {{ code_name('e.type', ['Bank', 'Accounts Receivable', 'Other Current Asset', 'Fixed Asset', 'Other Asset',
                            'Accounts Payable', 'Credit Card', 'Other Current Liabilities', 'Long Term Liability',
                            'Equity', 'Income', 'Cost of Goods Sold', 'Expense', 'Other Income', 'Other Expense',
                            'Non Posting']) }};
    i.cc_memo;
    {{ '^e.is_hidden_bool' if doc else 'e.is_hidden_bool; class.name; (empty)' }};
{% endcall %}
{% endmacro %}

{# Items of the given types (all for none). The caller's fields follow those that every item has. #}
{% macro items(type, item_types, doc=none) %}
{% set own_fields = caller() %}
{% call entry(type, 'item', ['abmc_item_user e', 'abmc_item_internal i ON i.item_id = e.item_id'], doc,
              ['e.item_type IN (' ~ item_types | join(', ') ~ ')'] if item_types else []) %}
    e.name; e.description; e.purchase_description; e.purchase_description2; e.manufacturer_part_num; e.vendor_MFG;
    e.location; e.po_num; e.serial_num; e.sales_price_amt; e.gross_sales_price_amt; e.gross_unit_price_amt;
    e.sales_price_pct; i.on_hand_qnty; i.average_cost_qnty; {{ signed('i.value_on_hand_amt') }};
    parent_item.name; parent_item.description;
    {% for account in ['asset', 'cogs', 'posting'] %}
    {{ account }}.name; {{ account }}.description; {{ account }}.account_num; {{ account }}.bank_number;
    {% endfor %}
    e.reorder_point_qnty; e.notes; payment_method.name; tax_agency.name; supplier.name;
    {{ own_fields }}
{% endcall %}
{% endmacro %}

{% macro fixed_assets_and_groups() %}
{% call items('CASE e.item_type WHEN 4 THEN 6 ELSE 8 END', [4, 7]) %}
    e.is_hidden_bool; custom.cf_values_list; bar.bar_code; class.name; (empty);
{% endcall %}
{% endmacro %}

{% macro goods_and_services() %}
{% call items('CASE e.item_type WHEN 2 THEN 7 WHEN 1 THEN 10 ELSE 11 END', [2, 1, 0, 3, 5, 8]) %}
    tax_code.code; ^e.is_hidden_bool; custom.cf_values_list; bar.bar_code; class.name; (empty);
{% endcall %}
{% endmacro %}

{% macro taxes_and_subtotals() %}
{% call items('CASE e.item_type WHEN 11 THEN 9 WHEN 10 THEN 13 ELSE 14 END', [11, 10, 6]) %}
    ^e.is_hidden_bool; bar.bar_code; class.name; (empty);
{% endcall %}
{% endmacro %}

{% macro payment_items() %}
{% call items(12, [9]) %}
    tax_code.code; ^e.is_hidden_bool; bar.bar_code; class.name; (empty);
{% endcall %}
{% endmacro %}

{% macro fixed_asset_documents(doc) %}
{% call items(none, [4], doc) %}
    ^e.is_hidden_bool;
{% endcall %}
{% endmacro %}

{% macro item_documents(doc) %}
{% call items(none, none, doc) %}
    tax_code.code; ^e.is_hidden_bool;
{% endcall %}
{% endmacro %}

{% macro payroll_items() %}
{% set united_kingdom = ['Salary', 'Hourly Pay', 'Commission', 'Addition', 'Deduction', 'Employer Contribution',
                         'Payroll Tax', 'Tax Credit', 'Statutory Pay Recovery', 'Online Filing Rebate',
                         'Attachment Order'] %}
{% set america = ['Yearly Salary', 'Hourly Wage', 'Commission', 'Addition', 'Deduction', 'Company Contribution'] %}
{% set canada = america + ['Accrual Hours', 'Vacation Pay', 'Vacation Pay', 'Payroll Taxes', 'Payroll Taxes',
                           'Payroll Taxes', 'Payroll Taxes', 'Payroll Taxes', 'Other Taxes', 'DD Pay Cheque', 'Bonus',
                           'Payroll Taxes', 'Advance', 'Payroll Taxes'] %}
{% set united_states = america + ['Federal Tax', 'State Withholding Tax', 'State Disability Tax',
                                  'State Unemployment Tax', 'Other Tax', 'Sales Tax Group', 'Bonus'] %}
{% call entry(15, 'payroll_item', ['es_payroll_item e']) %}
    e.name;
    CASE (SELECT s.sysinfo_value FROM cf_sysinfo s WHERE s.sysinfo_name = 'locale')
        WHEN '1' THEN {{ code_name('e.type', united_kingdom) }}
        WHEN '3' THEN {{ code_name('e.type', canada) }}
        ELSE {{ code_name('e.type', united_states) }}
    END;
    expense.name; expense.account_num; liability.name; (empty); liability.account_num; agency.name; e.is_hidden_bool;
{% endcall %}
{% endmacro %}

{% macro price_levels() %}
{% call entry(16, 'price_level', ['abmc_price_level e']) %}
    e.name; {{ code_name('e.price_level_type', ['Fixed', 'Per Item']) }}; {{ signed('e.round_to_amount_amt') }};
    ^e.is_hidden_bool;
{% endcall %}
{% endmacro %}

{% macro time_activities() %}
{% call member(17, 'e.time_activity_id', 'e.time_activity_date', ['abmc_time_activity e'], roles) %}
    e.memo; vendor.name; employee.name; other_name.name; customer.name; customer_root.name; job.name; job_root.name;
    item.name; payroll_item.name; class.name;
{% endcall %}
{% endmacro %}

{% macro to_dos() %}
{% call entry(18, 'todo', ['abmc_todo e']) %}
    e.todo_text; {{ day('e.remind_date') }}; e.is_done_bool; ^e.is_hidden_bool;
{% endcall %}
{% endmacro %}

{% macro sites() %}
{% call entry(19, 'site', ['abmc_site e']) %}
    e.name; e.description; CAST(e.special_type AS VARCHAR(8)); e.telephone_num; e.fax_num; e.contact;
    {{ address('e.ship_to_address_line') }}; e.email; REPLACE(e.email, '@', ' @ '); e.notes;
    e.city; e.state; e.country; e.postal_code; ^e.is_hidden_bool;
{% endcall %}
{% endmacro %}

{% macro item_sites() %}
{% call entry(20, 'item_site', ['abmc_item_site e', 'abmc_site site ON site.site_id = e.site_id']) %}
    site.name; site.description; item.name; e.qnty_on_hand; e.qnty_on_purchase_order; e.qnty_on_sales_order;
    e.qnty_on_pending_transfers; e.qnty_to_be_built_by_pending_build_txns; e.qnty_required_by_pending_build_txns;
    ^e.is_hidden_bool;
{% endcall %}
{% endmacro %}
