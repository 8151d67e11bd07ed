{# Statements 645 to 647: the customers' custom-field values, as price rules match them. #}
{% from 'Macros/tables.sql' import grant_table_listed %}
CREATE OR REPLACE VIEW ZVAdminGroup.v_price_rule_customer_cf AS
SELECT f.abm_id AS customer_ref_id,
       f.position AS cf_id,
       f.field AS field_value
  FROM ZVReportAdminGroup.v_name_cf_attributes AS a
  JOIN ZVAdminGroup.abmc_custom_field AS f ON f.position = a.position
  JOIN ZVAdminGroup.abmc_customer_user AS c ON c.customer_abm_id = f.abm_id;
go
{{ grant_table_listed('v_price_rule_customer_cf') }}
