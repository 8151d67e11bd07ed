{# Statement 741: the chart of accounts. The advanced-reporting views follow from here, roughly by name. #}
{% from 'Macros/Advanced/columns.sql' import ACCOUNT_TYPES, account_balance, decode, full_name, id, reference %}
{% from 'Macros/Advanced/lists.sql' import list_view %}

{% set joins %}
  JOIN ZVAdminGroup.abmc_account_internal AS n ON n.account_id = e.account_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_currency AS currency ON currency.currency_id = e.currency_id
{% endset %}
{% call list_view('Account', 'abmc_account_user', 'account_id', joins) %}
    Name
    {{ full_name('account', 'e.account_id') }} AS FullName
    IsActive
    {{ reference('Parent', 'account', 'e.parent_id') }}
    Sublevel
    {{ decode('e.type', ACCOUNT_TYPES, '') }} AS AccountType
    {{ decode('n.special_type', {
        0: 'None', 1: 'Opening Balance Equity', 2: 'Accounts Receivable', 3: 'Accounts Payable', 4: 'Sales Tax Payable',
        5: 'Undeposited Funds', 6: 'Uncategorized Income', 7: 'Uncategorized Expenses', 8: 'Retained Earnings',
        9: 'VAT Control', 10: 'Purchase Orders', 11: 'Payroll Liabilities', 12: 'Payroll Expenses',
        13: 'Condensed Item Adj. Expense', 14: 'Estimates', 15: 'Inventory Asset', 16: 'Cost of Goods Sold',
        17: 'Online Bank Fees', 18: 'Direct Deposit Liabilities', 19: 'Payroll Asset', 20: 'Sales Orders',
        21: 'Payroll Service Customer Asset', 22: 'Cash on Hand', 23: 'Reconciliation Discrepancies',
        24: 'Exchange Gain or Loss', 25: 'Inventory Offset Account'}, '') }} AS SpecialAccountType
    e.account_num AS AccountNumber
    e.description AS Desc
    {{ account_balance('n.ending_balance_amt', 'e') }} AS Balance
    {{ id('e.currency_id') }} AS CurrencyListID
    currency.name AS CurrencyFullName
    {{ reference('Class', 'class', 'e.class_id') }}
    e.is_online_bool AS IsOnline
    e.is_reimbursed_bool AS IsReimbursed
    {{ reference('ReimbursedAccount', 'account', 'e.reimbursed_account_id') }}
    n.balance_adjustment_exch_rate AS BalanceAdjustmentExchangeRate
    NextDisplayIndex
    {{ account_balance('n.ending_balance_home_amt', 'e') }} AS BalanceHomeAmount
    n.last_statement_date AS LastStatementDate
    n.tax_agency_id AS TaxAgencyID
    HasAttachments
{% endcall %}
