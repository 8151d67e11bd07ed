{# Statement 857: leads. #}
{% from 'Macros/Advanced/columns.sql' import decode, full_name, select %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_Lead AS
{% call select() %}
    d.lead_id AS ListID
    d.db_created_tms AS TimeCreated
    d.db_modified_tms AS TimeModified
    d.lead_name AS FullName
    customer.customer_id AS ConvertedToCustomerListID
    {{ full_name('customer', 'customer.customer_id') }} AS ConvertedToCustomerFullName
    d.company_name AS CompanyName
    {{ decode('d.is_converted_bool', {0: 'Yes'}, 'No') }} AS IsActive
    CASE WHEN d.is_converted_bool = 1 THEN 'Converted' ELSE s.status END AS Status
    d.main_phone AS MainPhone
{% endcall %}
  FROM ZVAdminGroup.lm_lead AS d
  LEFT OUTER JOIN ZVAdminGroup.abmc_customer_user AS customer
    ON customer.customer_id = d.customer_id AND d.is_converted_bool = 1
  LEFT OUTER JOIN ZVAdminGroup.lm_status AS s ON s.status_id = d.status_id
 WHERE d.is_deleted_bool = 0;
go
