{# The search view's members for transactions, one row to a line; Row.sql explains the notation. Given `doc`, a member
   lists the documents attached to its transactions, and its text stops at the source flag. #}
{% from 'Macros/Search/Row.sql' import address, day, member, signed %}

{% set roles = {
    'job':            ('abmc_customer_user', 'job.customer_id = line.customer_id'),
    'customer':       ('abmc_customer_user', 'customer.customer_id = job.root_id'),
    'item':           ('abmc_item_user', 'item.item_id = line.item_id'),
    'account':        ('abmc_account_user', 'account.account_id = line.account_id'),
    'vendor':         ('abmc_vendor_user', 'vendor.vendor_id = line.vendor_id'),
    'employee':       ('abmc_employee', 'employee.employee_id = line.employee_id'),
    'other_name':     ('abmc_other_user', 'other_name.other_id = line.other_id'),
    'class':          ('abmc_class', 'class.class_id = line.class_id'),
    'site':           ('abmc_site', 'site.site_id = line.site_id'),
    'bin':            ('abmc_site', 'bin.site_id = line.rsb_id'),
    'payment_method': ('abmc_payment_method', 'payment_method.payment_method_id = line.payment_method_id'),
    'sales_rep':      ('abmc_sales_rep', 'sales_rep.sales_rep_id = header.sales_rep_id'),
    'terms':          ('abmc_terms', 'terms.terms_id = header.terms_id'),
    'tax_code':       ('abmc_sales_tax_code', 'tax_code.sales_tax_code_id = header.sales_tax_code_id'),
    'contact':        ('abmc_contacts', 'contact.contacts_abm_id = header.contact_id'),
    'greeting':       ('abmc_customer_message', 'greeting.customer_message_id = header.customer_message_id'),
    'ship_via':       ('abmc_shipping', 'ship_via.shipping_id = header.ship_via_id'),
    'history':        ('abmc_item_history',
                       'history.transaction_id = header.transaction_id AND history.item_id = header.item_id'),
} %}

{% set needs_customer = {'job': roles.job + ('INNER',), 'customer': roles.customer + ('INNER',)} %}

{# The row's amount is the source line's. #}
{% set plain_amount = 'ABS(source.amount_amt)' %}
{% set amount_or_quantity = 'ABS(COALESCE(source.amount_amt, source.amount_qnty))' %}
{% set not_memorized = 'header.is_memorized_transaction_bool = 0' %}

{# `kind` is the stem of the tables and of the serial-number expression, `form` names the custom-field expressions, and
   `exceptions` replaces roles. The caller is handed the row's amount as a field. #}
{% macro lines(type, kind, doc=none, where=[not_memorized], amount=plain_amount, form='', exceptions={},
               prefix='abmc_', line_key='transaction_id') %}
{% set stem = prefix ~ kind %}
{% set tables = [stem ~ '_header header', stem ~ '_lineitem line ON line.' ~ line_key ~ ' = header.' ~ line_key] %}
{% if amount != 'NULL' %}
{% do tables.append(stem ~ '_lineitem source'
                    ' ON source.transaction_id = header.transaction_id AND source.is_source_bool = 1') %}
{% endif %}
{% set own_roles = dict(roles,
    serials=(kind ~ '_sn', 'serials.target_id = line.target_id'),
    name_custom=('t_cf_' ~ form ~ '_txn_name', 'name_custom.transaction_id = header.transaction_id'),
    line_custom=('t_cf_' ~ form ~ '_txn_item', 'line_custom.target_id = line.target_id'),
    **exceptions) %}
{% set fields = caller('CAST(' ~ amount ~ ' AS NUMERIC(20,5))') %}
{% call member(type, 'header.transaction_id', 'header.transaction_date', tables, own_roles, where, amount, doc) %}
{{ fields }}
{% endcall %}
{% endmacro %}

{% set date = day('line.transaction_date') %}
{% set due_date = day('line.due_date') %}
{% set account = 'account.name; account.account_num' %}
{% set contact = address('contact.address_line') ~ '; contact.email; contact.company_name' %}
{% set customer_ids = '^job.customer_id; ^customer.customer_id' %}
{% set custom_fields = 'name_custom.cf_values_list; line_custom.cf_values_list' %}
{% set stock_ending = 'serials.list_sn; site.name; bin.name; line.manufacturer_part_num; (empty);' %}
{% set order_ending = custom_fields ~ '; bin.name; line.manufacturer_part_num; (empty);' %}
{% set sale_ending = 'serials.list_sn; ' ~ order_ending %}

{% macro invoices(doc=none) %}
{% call(total) lines(21, 'invoice', doc, amount=amount_or_quantity, form='invoice', exceptions=needs_customer) %}
    {{ date }}; header.doc_num; header.sales_order_num; header.po_num; header.fob; {{ due_date }}; {{ total }};
    line.memo; job.name; customer.name; item.name; {{ account }}; vendor.name; sales_rep.initials; terms.name;
    tax_code.code; class.name; site.name; greeting.cust_message; ship_via.name; {{ contact }}; header.is_paid_bool;
    {{ customer_ids }}; ^line.is_source_bool;
    {{ sale_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro estimates(doc=none) %}
{% call(total) lines(22, 'estimate', doc, amount=amount_or_quantity, form='estimate', exceptions=needs_customer) %}
    {{ date }}; header.doc_num; {{ due_date }}; {{ total }}; line.memo; job.name; customer.name; item.name;
    {{ account }}; vendor.name; greeting.cust_message; sales_rep.initials; tax_code.code; class.name; site.name;
    terms.name; {{ contact }}; (empty); job.customer_id; ^customer.customer_id; ^line.is_inactive_bool;
    ^line.is_source_bool;
    {{ order_ending if not doc }}
{% endcall %}
{% endmacro %}

{# Checks (view type 3) and sales-tax payments (16). #}
{% macro checks(view_types, doc=none) %}
{% call(total) lines('CASE line.transaction_view_type WHEN 3 THEN 23 ELSE 33 END', 'check', doc,
                     ['line.transaction_view_type IN (' ~ view_types ~ ')', not_memorized]) %}
    {{ date }}; header.doc_num; {{ due_date }}; {{ total }}; line.memo; job.name; customer.name; item.name;
    {{ account }}; vendor.name; employee.name; {{ contact }};
    +CASE WHEN line.transaction_view_type = 3
          THEN '^' || job.customer_id || '^' || customer.customer_id || '^' || other_name.other_id ||
               '^' || vendor.vendor_id || '^' || employee.employee_id
     END;
    ^line.is_source_bool;
    {{ stock_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro deposits(doc=none) %}
{% call(total) lines(24, 'deposit', doc) %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; header.trans_num; {{ account }}; vendor.name; employee.name;
    other_name.name; ^vendor.vendor_id; ^employee.employee_id; ^other_name.other_id; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{% macro sales_orders(doc=none) %}
{% set exceptions = {'tax_code': ('abmc_sales_tax_code', 'tax_code.sales_tax_code_id = line.sales_tax_code_id')} %}
{% call(total) lines(25, 'sales_order', doc, amount=amount_or_quantity, form='sales_order', exceptions=exceptions) %}
    {{ date }}; header.doc_num; header.po_num; header.fob; header.other; {{ due_date }}; {{ total }}; line.memo;
    job.name; customer.name; item.name; class.name; site.name; sales_rep.initials; tax_code.code; terms.name;
    greeting.cust_message; vendor.name; {{ account }}; {{ contact }}; ship_via.name; {{ customer_ids }};
    ^line.is_source_bool;
    {{ sale_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro sales_receipts(doc=none) %}
{% call(total) lines(26, 'sales_receipt', doc, amount=amount_or_quantity, form='sales_receipt',
                     exceptions={'bin': ('abmc_site', 'bin.site_id = line.site_id')}) %}
    {{ date }}; header.doc_num; header.fob; header.other; header.po_num; {{ due_date }}; {{ total }}; line.memo;
    job.name; customer.name; item.name; greeting.cust_message; sales_rep.initials; vendor.name; {{ account }};
    payment_method.name; class.name; tax_code.code; site.name; {{ contact }}; ship_via.name; {{ customer_ids }};
    ^line.is_source_bool;
    {{ sale_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro purchase_orders(doc=none) %}
{% call(total) lines(27, 'purchase_order', doc, amount=amount_or_quantity, form='po') %}
    {{ date }}; header.doc_num; header.po_num; header.fob; header.other; header.vendor_message; {{ due_date }};
    {{ day('header.delivery_date') }}; {{ total }}; line.memo; job.name; customer.name; item.name; vendor.name;
    class.name; site.name; {{ account }}; ship_via.name; terms.name; {{ contact }}; ^vendor.vendor_id;
    ^line.is_source_bool;
    {{ order_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro received_payments(doc=none) %}
{% set exceptions = {
    'job':            ('abmc_customer_user', 'job.customer_id = header.customer_id'),
    'payment_method': ('abmc_payment_method', 'payment_method.payment_method_id = header.payment_method_id'),
} %}
{% call(total) lines(28, 'received_payment', doc, ['line.is_no_post_bool = 0', not_memorized], exceptions=exceptions) %}
    {{ day('header.transaction_date') }}; header.doc_num; {{ total }}; line.memo; payment_method.name; job.name;
    customer.name; vendor.name; {{ account }}; {{ customer_ids }}; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{# Bills (view type 9), vendor credits (12) and item receipts (19). #}
{% macro bills(view_types, doc=none) %}
{% call(total) lines('CASE header.transaction_view_type WHEN 9 THEN 29 WHEN 12 THEN 31 ELSE 34 END', 'bill', doc,
                     ['header.transaction_view_type IN (' ~ view_types ~ ')', not_memorized]) %}
    {{ date }}; header.doc_num; {{ due_date }}; {{ total }}; line.memo; job.name; customer.name; item.name; vendor.name;
    {{ account }}; employee.name; terms.name; class.name; {{ contact }}; ^header.is_paid_bool; ^vendor.vendor_id;
    ^line.is_source_bool;
    {{ stock_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro bill_payments(type, kind) %}
{% call(total) lines(type, kind) %}
    {{ date }}; header.doc_num; {{ due_date }}; {{ total }}; line.memo; job.name; customer.name; vendor.name;
    {{ account }}; {{ contact }}; ^vendor.vendor_id; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{# Card charges (view type 1) and card credits (11). #}
{% macro card_charges(view_types, doc=none) %}
{% call(total) lines('CASE line.transaction_view_type WHEN 1 THEN 35 ELSE 36 END', 'credit_cardcharge', doc,
                     ['line.transaction_view_type IN (' ~ view_types ~ ')', not_memorized]) %}
    {{ date }}; header.doc_num; {{ due_date }}; {{ total }}; line.memo; job.name; customer.name; item.name; vendor.name;
    {{ account }}; employee.name; other_name.name; {{ contact }}; ^line.is_source_bool;
    {{ stock_ending if not doc }}
{% endcall %}
{% endmacro %}

{% macro card_refunds() %}
{% call(total) lines(37, 'customer_refund') %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; {{ account }}; job.name; customer.name; vendor.name;
    payment_method.name; {{ contact }}; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{% macro credit_memos(doc=none) %}
{% call(total) lines(38, 'credit_memo', doc, amount=amount_or_quantity, form='credit_memo') %}
    {{ date }}; header.doc_num; {{ due_date }}; {{ total }}; line.memo; header.po_num; header.fob; header.other;
    job.name; customer.name; item.name; sales_rep.initials; tax_code.code; vendor.name; {{ account }}; class.name;
    site.name; terms.name; greeting.cust_message; ship_via.name; {{ contact }}; {{ customer_ids }};
    ^line.is_source_bool;
    {% if not doc %}
    serials.list_sn; {{ custom_fields }}; bin.name; (empty);
    {% endif %}
{% endcall %}
{% endmacro %}

{% macro journal_entries(doc=none) %}
{% call(total) lines(39, 'general_journal', doc) %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; {{ account }}; job.name; customer.name; vendor.name;
    employee.name; other_name.name; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{% macro assembly_builds(doc=none) %}
{% call(total) lines(40, 'item_assembly', doc, amount='NULL', form='assembly') %}
    {{ date }}; header.doc_num; header.memo; history.quantity_on_hand; history.quantity_on_sales_order;
    item.assembly_build_point_qnty; line.quantity_qnty; item.name; {{ account }}; ^item.item_id; +line.is_source_bool;
    {% if not doc %}
    serials.list_sn; line_custom.cf_values_list; site.name; bin.name; line.manufacturer_part_num; (empty);
    {% endif %}
{% endcall %}
{% endmacro %}

{% macro inventory_adjustments(doc=none) %}
{% call(total) lines(41, 'inventory_adjust', doc) %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; {{ signed('line.quantity_qnty') }}; {{ account }}; job.name;
    customer.name; class.name; site.name; {{ customer_ids }}; ^line.is_source_bool;
    {{ 'serials.list_sn; bin.name; (empty);' if not doc }}
{% endcall %}
{% endmacro %}

{% macro statement_charges() %}
{% call(total) lines(42, 'statement_charge', amount=amount_or_quantity, form='charge') %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; {{ account }}; item.name; job.name; customer.name; class.name;
    {{ customer_ids }}; ^line.is_source_bool; {{ custom_fields }}; site.name; bin.name; (empty);
{% endcall %}
{% endmacro %}

{% macro transfers(doc=none) %}
{% call(total) lines(43, 'transfer', doc) %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; {{ account }}; job.name; customer.name; vendor.name;
    employee.name; other_name.name; class.name; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{% macro inventory_transfers() %}
{% call(total) lines(44, 'inventory_transfer', exceptions={'site': ('abmc_site', 'site.site_id = source.site_id'),
                                                           'bin': ('abmc_site', 'bin.site_id = source.site_id')}) %}
    {{ date }}; header.doc_num; line.memo; header.trans_num; {{ total }}; line.quantity_qnty; {{ account }}; item.name;
    site.name; class.name; ^item.item_id; ^site.site_id; ^line.is_source_bool; serials.list_sn; bin.name; (empty);
{% endcall %}
{% endmacro %}

{# Paychecks and liability checks show only the line that their header points to. #}
{% macro paychecks(doc=none) %}
{% call(total) lines('CASE header.transaction_view_type WHEN 28 THEN 101 ELSE 45 END', 'paycheck', doc,
                     ['header.is_no_post_bool = 0'], amount_or_quantity, prefix='es_', line_key='target_id') %}
    {{ date }}; header.doc_num; employee.name; line.memo; {{ total }}; {{ account }}; {{ contact }};
    ^employee.employee_id; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{% macro liability_checks() %}
{% call(total) lines(46, 'liability_payment', where=['header.transaction_view_type = 21', not_memorized],
                     exceptions={'vendor': ('abmc_vendor_user', 'vendor.vendor_id = header.vendor_id')},
                     prefix='es_', line_key='target_id') %}
    {{ date }}; header.doc_num; line.memo; {{ total }}; {{ day('header.payroll_date') }}; {{ account }}; vendor.name;
    {{ contact }}; ^vendor.vendor_id; ^line.is_source_bool;
{% endcall %}
{% endmacro %}

{# Adjustments of liabilities (view type 23) and of year-to-date amounts (22). #}
{% macro payroll_adjustments() %}
{% call(total) lines('CASE line.transaction_view_type WHEN 23 THEN 47 ELSE 48 END', 'liability_adjust',
                     where=['line.transaction_view_type IN (22, 23)'], prefix='es_') %}
    {{ date }}; header.doc_num; line.memo; {{ total }};
    +CASE WHEN line.transaction_view_type = 23 THEN '^ ' || {{ day('header.payroll_date') }} END;
    employee.name; class.name; ^employee.employee_id; ^line.is_source_bool;
{% endcall %}
{% endmacro %}
