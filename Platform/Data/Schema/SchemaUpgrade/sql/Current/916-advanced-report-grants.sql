{# Statements 916 to 927: the rights of ZVAdvancedReportGroup. The first covers all its views, so it follows them. #}
{% from 'Macros/Advanced/columns.sql' import grant_select %}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/routines.sql' import quoted %}

BEGIN
    DECLARE execStr CHAR(256);

    FOR owned AS owned_objects NO SCROLL CURSOR FOR
        SELECT t.table_name AS objectName
          FROM sys.systable AS t
          JOIN sys.sysuserperm AS u ON u.user_id = t.creator
         WHERE u.user_name = 'ZVAdvancedReportGroup'
           FOR READ ONLY
    DO
        SET execStr = 'GRANT SELECT ON ZVAdvancedReportGroup.' || {{ quoted('objectName') }}
                      || ' TO ZVAdvancedReportGroup FROM ZVAdminGroup;';
        EXECUTE IMMEDIATE execStr;
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'EXCEPTION: Exception occurred when executing ' || execStr || '(' || SQLSTATE || ').';
        RESIGNAL;
END
go

{% for function in ['GetListId', 'GetFullPathName', 'GetTxnId', 'GetQuantityHeuristic', 'GetTotalBalance'] %}
{{ grant_execute(function, 'ZVAdvancedReportGroup') }}
{% endfor %}

{{ grant_select('ZVAdminGroup.abmc_item_user') }}
{{ grant_select('ZVAdminGroup.abmc_customer_user') }}
{{ grant_select('ZVAdminGroup.abmc_vendor_user') }}
{{ grant_select('ZVAdminGroup.abmc_employee') }}
{{ grant_select('ZVReportAdminGroup.v_item_cf_attributes') }}
{{ grant_select('ZVReportAdminGroup.v_cf_custom_field') }}
