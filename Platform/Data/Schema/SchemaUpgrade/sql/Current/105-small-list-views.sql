{# Statements 105 to 123: report views of the smaller lists. GetListId's last argument is the type of the list. #}
{% from 'Macros/banners.sql' import marker %}
{% from 'Macros/report_views.sql' import live %}

{{ marker('// EdList View end', '// EdList Views II start') }}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_class AS
SELECT t.class_id AS id,
       t.db_created_tms,
       t.db_modified_tms,
       t.display_index_next,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.class_id, t.timestamp_tms, 4) AS list_ident,
       t.name,
       t.parent_id
  FROM ZVAdminGroup.abmc_class AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_currency AS
SELECT t.code,
       t.currency_id AS id,
       t.current_rate,
       t.db_created_tms,
       t.db_modified_tms,
       t.gain_loss_account_id,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.currency_id, t.timestamp_tms, 32) AS list_ident,
       t.name
  FROM ZVAdminGroup.abmc_currency AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_customer_message AS
SELECT t.cust_message,
       t.customer_message_id AS id,
       t.db_created_tms,
       t.db_modified_tms,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.customer_message_id, t.timestamp_tms, 10) AS list_ident
  FROM ZVAdminGroup.abmc_customer_message AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_customer_type AS
SELECT t.customer_type_id AS id,
       t.db_created_tms,
       t.db_modified_tms,
       t.display_index_next,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.customer_type_id, t.timestamp_tms, 8) AS list_ident,
       t.name,
       t.parent_id
  FROM ZVAdminGroup.abmc_customer_type AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_grouped_items AS
SELECT t.item_id AS group_id,
       t.position,
       t.quantity_qnty,
       t.sub_item_id,
       t.unit_id
  FROM ZVAdminGroup.abmc_grouped_items AS t;
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_item_site AS
SELECT t.assembly_build_point,
       t.db_created_tms,
       t.db_modified_tms,
       t.external_ident,
       t.is_hidden_bool AS is_hidden,
       t.item_id,
       t.item_site_id AS id,
       t.list_ident,
       t.name,
       t.qnty_on_hand,
       t.qnty_on_pending_transfers,
       t.qnty_on_purchase_order,
       t.qnty_on_sales_order,
       t.qnty_required_by_pending_build_txns,
       t.qnty_to_be_built_by_pending_build_txns,
       t.reorder_level,
       t.site_id
  FROM ZVAdminGroup.abmc_item_site AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_job_type AS
SELECT t.db_created_tms,
       t.db_modified_tms,
       t.display_index_next,
       t.is_hidden_bool AS is_hidden,
       t.job_type_id AS id,
       ZVAdminGroup.GetListId(t.job_type_id, t.timestamp_tms, 20) AS list_ident,
       t.name,
       t.parent_id
  FROM ZVAdminGroup.abmc_job_type AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_payment_method AS
SELECT t.db_created_tms,
       t.db_modified_tms,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.payment_method_id, t.timestamp_tms, 11) AS list_ident,
       t.name,
       t.payment_method_id AS id,
       t.payment_method_type
  FROM ZVAdminGroup.abmc_payment_method AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_pay_item AS
SELECT t.based_on_quantity_bool,
       t.db_created_tms,
       t.db_modified_tms,
       t.expense_account_id,
       t.is_employee_rec_bool,
       t.is_hidden_bool,
       t.liability_account_id,
       t.name,
       t.overtime_multiplier_qnty,
       t.payroll_item_id AS id,
       t.quantity_based_on_hours_type,
       t.special,
       t.type
  FROM ZVAdminGroup.es_payroll_item AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_price_level AS
SELECT t.currency_id,
       t.db_created_tms,
       t.db_modified_tms,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.price_level_id, t.timestamp_tms, 23) AS list_ident,
       t.name,
       t.price_level_id AS id,
       t.price_level_type,
       t.value_pct
  FROM ZVAdminGroup.abmc_price_level AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_sales_rep AS
SELECT t.db_created_tms,
       t.db_modified_tms,
       t.initials,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.sales_rep_id, t.timestamp_tms, 21) AS list_ident,
       t.name_id,
       t.sales_rep_id AS id
  FROM ZVAdminGroup.abmc_sales_rep AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_sales_tax_code AS
SELECT t.code,
       t.db_created_tms,
       t.db_modified_tms,
       t.description,
       t.is_hidden_bool AS is_hidden,
       t.is_taxable_bool AS is_taxable,
       ZVAdminGroup.GetListId(t.sales_tax_code_id, t.timestamp_tms, 24) AS list_ident,
       t.purchase_tax_item_id,
       t.sales_tax_code_id AS id,
       t.sales_tax_item_id
  FROM ZVAdminGroup.abmc_sales_tax_code AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_ship_via AS
SELECT t.db_created_tms,
       t.db_modified_tms,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.shipping_id, t.timestamp_tms, 7) AS list_ident,
       t.name,
       t.shipping_id AS id
  FROM ZVAdminGroup.abmc_shipping AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_site AS
SELECT t.contact,
       t.db_created_tms,
       t.db_modified_tms,
       t.description,
       t.display_index_next,
       t.email,
       t.fax_num,
       t.is_active_bool AS is_active,
       t.is_hidden_bool AS is_hidden,
       t.list_ident,
       t.name,
       t.notes,
       t.ship_to_address_line1,
       t.ship_to_address_line2,
       t.ship_to_address_line3,
       t.ship_to_address_line4,
       t.ship_to_address_line5,
       t.ship_to_city,
       t.ship_to_country,
       t.ship_to_postal_code,
       t.ship_to_state,
       t.ship_to_street_line1,
       t.ship_to_street_line2,
       t.ship_to_street_line3,
       t.site_id AS id,
       t.special_type,
       t.telephone_num
  FROM ZVAdminGroup.abmc_site AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_terms AS
SELECT t.date_mininmum_days AS date_minimum_days,
       t.day_of_month_due,
       t.db_created_tms,
       t.db_modified_tms,
       t.discount_day_of_month,
       t.discount_pct,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.terms_id, t.timestamp_tms, 6) AS list_ident,
       t.name,
       t.standard_discount_days,
       t.standard_due_days,
       t.terms_id AS id,
       t.terms_type
  FROM ZVAdminGroup.abmc_terms AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_time_activity AS
SELECT t.billing_status,
       t.class_id,
       t.customer_id,
       t.db_created_tms,
       t.db_modified_tms,
       t.employee_id,
       t.item_id,
       t.job_id,
       t.memo,
       t.other_id,
       t.payroll_item_id,
       t.time_activity_date,
       t.time_activity_id AS id,
       t.time_bucket_type,
       t.time_duration,
       ZVAdminGroup.GetTxnId(t.time_activity_id, t.timestamp_tms) AS txn_ident,
       t.vendor_id
  FROM ZVAdminGroup.abmc_time_activity AS t;
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_unit AS
SELECT t.abbr,
       t.base_unit_id,
       t.db_created_tms,
       t.db_modified_tms,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.unit_id, t.timestamp_tms, 30) AS list_ident,
       t.name,
       t.parent_id,
       t.ratio,
       t.type_of_set,
       t.unit_id AS id
  FROM ZVAdminGroup.abmc_unit AS t
 WHERE {{ live('t') }};
go

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_lst_vendor_type AS
SELECT t.db_created_tms,
       t.db_modified_tms,
       t.display_index_next,
       t.is_hidden_bool AS is_hidden,
       ZVAdminGroup.GetListId(t.vendor_type_id, t.timestamp_tms, 9) AS list_ident,
       t.name,
       t.parent_id,
       t.vendor_type_id AS id
  FROM ZVAdminGroup.abmc_vendor_type AS t
 WHERE {{ live('t') }};
go
