{# Statements 153 to 155: report views of budgets and of the links between transactions. #}
{% from 'Macros/banners.sql' import marker %}

{{ marker('// Custom Field views end', '// Miscellaneous views') }}

CREATE OR REPLACE VIEW ZVReportAdminGroup.v_budget AS
SELECT b.*,
       (SELECT CAST(SUBSTR(s.data_fld, 5, 1) AS INT)
          FROM I_SPECIAL AS s
         WHERE s.key_fld = 0 AND s.rec_num = 3) AS fiscal_year_first_month
  FROM ZVAdminGroup.abmc_budget AS b;
go

{# Every report group may read this view, so it leaves out payroll. #}
{% set payroll_view_types = '20, 21, 22, 23, 28, 30, 31, 33' %}
CREATE OR REPLACE VIEW ZVReportAdminGroup.v_txn_link AS
SELECT l.link_id,
       l.transaction_id AS transaction_1_id,
       l.transaction_2_id,
       l.target_1_id,
       l.target_2_id,
       l.target_1_exchange_rate,
       l.target_2_exchange_rate,
       l.link_type,
       l.transaction_1_view,
       l.transaction_2_view,
       ISNULL(l.amount_amt, l.amount_qnty, 0.00) AS amount_amt,
       l.transaction_date,
       l.is_secondary_bool AS is_secondary,
       l.is_direct_bool AS is_direct
  FROM ZVAdminGroup.abmc_transaction_link AS l
 WHERE l.is_information_only_bool = 0
   AND l.transaction_1_view NOT IN ({{ payroll_view_types }})
   AND l.transaction_2_view NOT IN ({{ payroll_view_types }});
go
