{# Statements 94 to 104: report views of names, items and accounts. Tax and bank numbers are masked. #}
{% from 'Macros/banners.sql' import marker %}
{% from 'Macros/report_views.sql' import hex_text, live %}

{{ marker('// EdList Views start') }}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_customer AS
SELECT u.credit_limit_amt,
       u.currency_id,
       {{ hex_text('u.customer_abm_id') }} AS cf_customer_id,
       u.customer_id AS id,
       u.customer_type_id,
       u.db_created_tms,
       u.db_modified_tms,
       u.is_hidden_bool AS is_hidden,
       u.job_description,
       u.job_end_date,
       u.job_projected_end_date,
       u.job_start_date,
       u.job_status_type,
       u.job_type_id,
       u.name,
       u.nonemployee_pay_period_end_date,
       u.parent_id,
       u.payment_method_id,
       u.price_level_id,
       u.resale_num,
       u.root_id,
       u.sales_rep_id,
       u.sales_tax_code_id,
       {{ hex_text('u.ship_to_abm_id') }} AS ship_to_id,
       u.tax_item_id,
       u.terms_id,
       i.display_index_next,
       i.end_balance_amt,
       i.end_balance_home_amt,
       i.estimate_total_amt,
       i.list_ident,
       i.open_date
  FROM ZVAdminGroup.abmc_customer_user AS u
  JOIN ZVAdminGroup.abmc_customer_internal AS i ON i.customer_id = u.customer_id
 WHERE {{ live('u') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_ship_to AS
SELECT t.address_line1,
       t.address_line2,
       t.address_line3,
       t.address_line4,
       t.address_line5,
       t.city,
       t.country,
       t.db_created_tms,
       t.db_modified_tms,
       IF t.expired_date IS NULL THEN 1 ELSE 0 ENDIF AS is_definition,
       IF t.expired_date IS NULL THEN 0 ELSE 1 ENDIF AS is_used_on_transaction,
       t.name AS ship_to_name,
       t.name_id,
       t.postal_code,
       {{ hex_text('t.ship_to_abm_id') }} AS id,
       t.state,
       t.street_line1,
       t.street_line2,
       t.street_line3
  FROM ZVAdminGroup.abmc_ship_to AS t;
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_item AS
SELECT u.assembly_build_point_qnty,
       u.asset_account_id,
       u.cogs_account_id,
       u.db_created_tms,
       u.db_modified_tms,
       u.deposit_type,
       u.description,
       u.is_group_bool AS is_group,
       u.is_hidden_bool AS is_hidden,
       {{ hex_text('u.item_abm_id') }} AS cf_item_id,
       u.item_id AS id,
       u.item_type,
       u.manufacturer_part_num AS mfg_part_num,
       u.name,
       u.notes,
       u.parent_id,
       u.payment_method_id,
       u.post_account_id,
       u.preferred_vendor_id,
       u.purchase_description,
       u.reorder_point_qnty,
       ISNULL(u.sales_price_amt, u.sales_price_qnty, 0.00) AS sales_price_amt,
       u.sales_price_pct,
       u.sales_tax_code_id,
       u.tax_agency_id,
       ISNULL(u.unit_cost_amt, u.unit_cost_qnty, 0.00) AS unit_cost_amt,
       u.unit_set_id,
       i.average_cost_qnty,
       i.display_index_next,
       i.list_ident,
       i.on_hand_qnty,
       i.on_order_qnty AS on_po_order_qnty,
       i.required_by_pending_build_txns_qnty AS reserved_for_pending_assemblies_qnty,
       i.sales_order_qnty AS on_so_order_qnty,
       i.to_be_built_by_pending_build_txns_qnty AS pending_assemblies_qnty,
       i.value_on_hand_amt
  FROM ZVAdminGroup.abmc_item_user AS u
  JOIN ZVAdminGroup.abmc_item_internal AS i ON i.item_id = u.item_id
 WHERE {{ live('u') }};
go

{# Lists every item, fixed asset or not. #}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_fixed_asset AS
SELECT u.accumulated_depreciation_amt,
       u.asset_account_id,
       u.asset_manager_num,
       u.book_value_amt,
       u.cost_basis_amt,
       u.db_created_tms,
       u.db_modified_tms,
       u.description,
       u.is_hidden_bool AS is_hidden,
       u.is_new_bool AS is_new,
       {{ hex_text('u.item_abm_id') }} AS cf_item_id,
       u.item_id AS id,
       u.item_type,
       u.location,
       u.name,
       u.notes,
       u.po_num,
       u.purchase_date,
       u.purchase_description,
       u.sale_date,
       u.sale_expense_amt,
       ISNULL(u.sales_price_amt, u.sales_price_qnty, 0.00) AS sales_price_amt,
       ISNULL(u.unit_cost_amt, u.unit_cost_qnty, 0.00) AS unit_cost_amt,
       u.vendor_MFG AS vendor_name,
       u.warranty_expire_date,
       i.display_index_next,
       i.list_ident
  FROM ZVAdminGroup.abmc_item_user AS u
  JOIN ZVAdminGroup.abmc_item_internal AS i ON i.item_id = u.item_id
 WHERE {{ live('u') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_employee AS
SELECT t.class_id,
       t.county_code,
       t.db_created_tms,
       t.db_modified_tms,
       t.display_index_next,
       {{ hex_text('t.employee_abm_id') }} AS cf_employee_id,
       t.employee_id AS id,
       t.employee_type,
       t.is_farm_employee,
       t.is_hidden_bool AS is_hidden,
       t.is_railroad_employee,
       t.list_ident,
       t.name,
       t.name_on_check,
       t.name_suffix,
       t.nonemployee_pay_period_end_date,
       t.open_date
  FROM ZVAdminGroup.abmc_employee AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_vendor AS
SELECT u.credit_limit_amt,
       u.currency_id,
       u.db_created_tms,
       u.db_modified_tms,
       u.gen_insurance_expire_date,
       u.is_1099_vendor_bool AS is_1099_vendor,
       u.is_hidden_bool AS is_hidden,
       u.is_tax_agency_bool AS is_tax_agency,
       u.name,
       u.name_on_check,
       u.nonemployee_pay_period_end_date,
       u.sales_rep_id,
       u.sales_tax_code_id,
       u.tax_agency_number,
       '**Hidden**' AS tax_identifier,
       u.terms_id,
       {{ hex_text('u.vendor_abm_id') }} AS cf_vendor_id,
       u.vendor_id AS id,
       u.vendor_type_id,
       i.display_index_next,
       i.end_balance_amt,
       i.end_balance_home_amt,
       i.list_ident,
       i.open_date
  FROM ZVAdminGroup.abmc_vendor_user AS u
  JOIN ZVAdminGroup.abmc_vendor_internal AS i ON i.vendor_id = u.vendor_id
 WHERE {{ live('u') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_other AS
SELECT u.currency_id,
       u.db_created_tms,
       u.db_modified_tms,
       u.is_hidden_bool AS is_hidden,
       u.name,
       u.nonemployee_pay_period_end_date,
       u.other_id AS id,
       u.sales_rep_id,
       i.display_index_next,
       i.list_ident,
       i.open_date
  FROM ZVAdminGroup.abmc_other_user AS u
  JOIN ZVAdminGroup.abmc_other_internal AS i ON i.other_id = u.other_id
 WHERE {{ live('u') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_account AS
SELECT u.account_id AS id,
       u.account_num,
       '**Hidden**' AS bank_number,
       u.currency_id,
       u.db_created_tms,
       u.db_modified_tms,
       u.description,
       u.is_hidden_bool AS is_hidden,
       u.is_online_bool AS is_online,
       u.is_reimbursed_bool AS is_reimbursed,
       u.name,
       u.parent_id,
       u.reimbursed_account_id,
       u.sales_tax_code_id,
       u.tax_line_id_num,
       u.type,
       i.balance_adjustment_exch_rate,
       i.display_index_next,
       i.ending_balance_amt,
       i.ending_balance_home_amt,
       i.last_statement_date,
       ZVAdminGroup.GetListId(u.account_id, u.timestamp_tms, 1) AS list_ident,
       i.special_type,
       i.tax_agency_id
  FROM ZVAdminGroup.abmc_account_user AS u
  JOIN ZVAdminGroup.abmc_account_internal AS i ON i.account_id = u.account_id
 WHERE {{ live('u') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_contacts AS
SELECT t.account_num,
       t.address_line1,
       t.address_line2,
       t.address_line3,
       t.address_line4,
       t.address_line5,
       t.cellular_num,
       t.city,
       t.company_name,
       t.contact1,
       t.contact2,
       {{ hex_text('t.contacts_abm_id') }} AS id,
       t.country,
       t.db_created_tms,
       t.db_modified_tms,
       t.email,
       t.emailCC,
       IF t.expired_date IS NULL THEN 1 ELSE 0 ENDIF AS is_definition,
       IF t.expired_date IS NULL THEN 0 ELSE 1 ENDIF AS is_used_on_transaction,
       t.fax_num,
       t.first_name,
       t.initials,
       t.last_name,
       t.middle_initial,
       t.name_id,
       t.note,
       t.pager_num,
       t.postal_code,
       t.salutation,
       t.state,
       t.street_line1,
       t.street_line2,
       t.street_line3,
       t.telephone_num1,
       t.telephone_num2
  FROM ZVAdminGroup.abmc_contacts AS t;
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_names AS
{% for name_type, custom_field_id in [('Customer', 'cf_customer_id'), ('Vendor', 'cf_vendor_id'),
                                      ('Employee', 'cf_employee_id'), ('Other', 'NULL')] %}
SELECT id,
       {{ loop.index0 }} AS type_id,
       '{{ name_type }}' AS name_type,
       name,
       {{ custom_field_id }} AS cf_name_id,
       display_index_next,
       is_hidden
  FROM ZVReportAdminGroup.v_lst_{{ name_type | lower }}{{ ';' if loop.last else '\nUNION ALL' }}
{% endfor %}
go
