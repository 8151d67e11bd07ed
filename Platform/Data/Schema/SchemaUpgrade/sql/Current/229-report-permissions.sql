{# Statements 229 to 642: which group may read which report view. Statement 93 has taken the old grants away. #}

{% set matrix %}
    v_budget                        ReportAdmin               Accounting
    v_cf_customer                   ReportAdmin         AR               Banking
    v_cf_employee                   ReportAdmin Payroll                  Banking
    v_cf_item                       ReportAdmin         AR AP Accounting Banking Inventory
    v_cf_name                       ReportAdmin Payroll AR AP Accounting Banking
    v_cf_vendor                     ReportAdmin            AP            Banking Inventory
    v_cf_custom_field               ReportAdmin         AR AP Accounting Banking Inventory
    v_item_cf_attributes            ReportAdmin         AR AP            Banking Inventory
    v_lookup_txn_type               ReportAdmin Payroll AR AP Accounting Banking Inventory
    v_lst_account                   ReportAdmin Payroll AR AP Accounting Banking Inventory
    v_lst_account_fullname          ReportAdmin Payroll AR AP Accounting Banking Inventory
    v_lst_class                     ReportAdmin Payroll AR AP Accounting Banking Inventory
    v_lst_class_fullname            ReportAdmin Payroll AR AP Accounting Banking Inventory
    v_lst_contacts                  ReportAdmin Payroll AR AP            Banking
    v_lst_currency                  ReportAdmin         AR AP Accounting Banking Inventory
    v_lst_customer                  ReportAdmin         AR    Accounting Banking
    v_lst_customer_fullname         ReportAdmin         AR    Accounting Banking
    v_lst_customer_message          ReportAdmin         AR
    v_lst_customer_type             ReportAdmin         AR    Accounting
    v_lst_customer_type_fullname    ReportAdmin         AR    Accounting
    v_lst_employee                  ReportAdmin Payroll       Accounting Banking
    v_lst_fixed_asset               ReportAdmin         AR AP Accounting
    v_lst_grouped_items             ReportAdmin         AR AP Accounting Banking Inventory
    v_lst_item                      ReportAdmin         AR AP Accounting Banking Inventory
    v_lst_item_site                 ReportAdmin         AR AP Accounting         Inventory
    v_lst_item_fullname             ReportAdmin         AR AP Accounting Banking Inventory
    v_lst_job_type                  ReportAdmin         AR    Accounting
    v_lst_job_type_fullname         ReportAdmin         AR    Accounting
    v_lst_names                     ReportAdmin         AR AP Accounting Banking
    v_lst_other                     ReportAdmin Payroll    AP Accounting Banking
    v_lst_pay_item                  ReportAdmin Payroll       Accounting
    v_lst_payment_method            ReportAdmin         AR AP Accounting Banking
    v_lst_price_level               ReportAdmin         AR    Accounting
    v_lst_sales_rep                 ReportAdmin         AR    Accounting
    v_lst_sales_tax_code            ReportAdmin         AR    Accounting Banking Inventory
    v_lst_ship_to                   ReportAdmin         AR AP            Banking
    v_lst_ship_via                  ReportAdmin         AR AP            Banking
    v_lst_site                      ReportAdmin         AR AP Accounting         Inventory
    v_lst_terms                     ReportAdmin         AR AP Accounting
    v_lst_time_activity             ReportAdmin Payroll       Accounting
    v_lst_unit                      ReportAdmin         AR AP            Banking Inventory
    v_lst_vendor                    ReportAdmin            AP Accounting Banking
    v_lst_vendor_type               ReportAdmin            AP Accounting
    v_lst_vendor_type_fullname      ReportAdmin            AP Accounting
    v_name_cf_attributes            ReportAdmin Payroll AR AP Accounting Banking
    v_txn_ar_refund_hdr             ReportAdmin         AR    Accounting
    v_txn_ar_refund_line            ReportAdmin         AR    Accounting
    v_txn_assembly_hdr              ReportAdmin               Accounting         Inventory
    v_txn_assembly_line             ReportAdmin               Accounting         Inventory
    v_txn_assembly_line_inv         ReportAdmin               Accounting         Inventory
    v_txn_bill_cc_hdr               ReportAdmin            AP Accounting
    v_txn_bill_cc_line              ReportAdmin            AP Accounting
    v_txn_bill_check_hdr            ReportAdmin            AP Accounting
    v_txn_bill_check_line           ReportAdmin            AP Accounting
    v_txn_bill_hdr                  ReportAdmin            AP Accounting
    v_txn_bill_line                 ReportAdmin            AP Accounting
    v_txn_bill_line_inv             ReportAdmin            AP Accounting         Inventory
    v_txn_cc_charge_hdr             ReportAdmin            AP Accounting Banking
    v_txn_cc_charge_line            ReportAdmin            AP Accounting Banking
    v_txn_cc_charge_line_inv        ReportAdmin               Accounting         Inventory
    v_txn_cc_credit_hdr             ReportAdmin            AP Accounting Banking
    v_txn_cc_credit_line            ReportAdmin            AP Accounting Banking
    v_txn_charge_hdr                ReportAdmin         AR    Accounting
    v_txn_charge_line               ReportAdmin         AR    Accounting
    v_txn_charge_line_inv           ReportAdmin               Accounting         Inventory
    v_txn_check_hdr                 ReportAdmin            AP Accounting Banking
    v_txn_check_line                ReportAdmin            AP Accounting Banking
    v_txn_check_line_inv            ReportAdmin               Accounting         Inventory
    v_txn_credit_memo_hdr           ReportAdmin         AR    Accounting
    v_txn_credit_memo_line          ReportAdmin         AR    Accounting
    v_txn_credit_memo_line_inv      ReportAdmin               Accounting         Inventory
    v_txn_deposit_hdr               ReportAdmin         AR    Accounting Banking
    v_txn_deposit_line              ReportAdmin         AR    Accounting Banking
    v_txn_estimate_hdr              ReportAdmin         AR    Accounting
    v_txn_estimate_line             ReportAdmin         AR    Accounting
    v_txn_inv_adjust_hdr            ReportAdmin               Accounting         Inventory
    v_txn_inv_adjust_line           ReportAdmin               Accounting         Inventory
    v_txn_inv_transfer_hdr          ReportAdmin            AP Accounting         Inventory
    v_txn_inv_transfer_line         ReportAdmin            AP Accounting         Inventory
    v_txn_inv_adjust_line_inv       ReportAdmin               Accounting         Inventory
    v_txn_invoice_hdr               ReportAdmin         AR    Accounting
    v_txn_invoice_line              ReportAdmin         AR    Accounting
    v_txn_invoice_line_inv          ReportAdmin               Accounting         Inventory
    v_txn_item_receipt_hdr          ReportAdmin            AP Accounting
    v_txn_item_receipt_line         ReportAdmin            AP Accounting
    v_txn_journal_hdr               ReportAdmin Payroll AR AP Accounting Banking
    v_txn_journal_line              ReportAdmin Payroll AR AP Accounting Banking
    v_txn_journal_line_inv          ReportAdmin               Accounting         Inventory
    v_txn_link                      ReportAdmin Payroll AR AP Accounting Banking Inventory
    v_txn_paycheck_hdr                          Payroll
    v_txn_paycheck_line                         Payroll
    v_txn_paycheck_acct_hdr                     Payroll       Accounting
    v_txn_paycheck_acct_line                    Payroll       Accounting
    v_txn_pay_liab_hdr                          Payroll
    v_txn_pay_liab_line                         Payroll
    v_txn_pay_liab_acct_hdr                     Payroll       Accounting
    v_txn_pay_liab_acct_line                    Payroll       Accounting
    v_txn_pay_liab_adj_hdr                      Payroll
    v_txn_pay_liab_adj_line                     Payroll
    v_txn_pay_liab_adj_acct_hdr                 Payroll       Accounting
    v_txn_pay_liab_adj_acct_line                Payroll       Accounting
    v_txn_po_hdr                    ReportAdmin            AP Accounting
    v_txn_po_line                   ReportAdmin            AP Accounting
    v_txn_received_payment_hdr      ReportAdmin         AR    Accounting
    v_txn_received_payment_line     ReportAdmin         AR    Accounting
    v_txn_sales_order_hdr           ReportAdmin         AR    Accounting
    v_txn_sales_order_line          ReportAdmin         AR    Accounting
    v_txn_sales_receipt_hdr         ReportAdmin         AR    Accounting
    v_txn_sales_receipt_line        ReportAdmin         AR    Accounting
    v_txn_sales_receipt_line_inv    ReportAdmin               Accounting         Inventory
    v_txn_transfer_hdr              ReportAdmin               Accounting Banking
    v_txn_transfer_line             ReportAdmin               Accounting Banking
    v_txn_vendor_credit_hdr         ReportAdmin            AP Accounting
    v_txn_vendor_credit_line        ReportAdmin            AP Accounting
{% endset %}

// Transaction Pay views end

// Permissions generated by CARPermissionsMatrix begin
{% for group in ['ReportAdmin', 'Payroll', 'AR', 'AP', 'Accounting', 'Banking', 'Inventory'] %}
// Permissions for group: ZV{{ group }}Group
{% for row in matrix.splitlines() if group in row.split() %}
GRANT SELECT ON ZVReportAdminGroup.{{ row.split()[0] }} TO ZV{{ group }}Group FROM ZVAdminGroup;
go
{% endfor %}
{% endfor %}
