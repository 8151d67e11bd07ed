{# Statements 682 and 683: the price rules that apply to each item for one customer.
   itemType says what mulitipleItemList holds: 0 nothing (all items), 1 item types, 2 item ids. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/price_rule_result.sql' import price_rule_columns %}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetCustomerItemPriceRuleIDs(
    IN customerId INT,
    report_Date DATE,
    itemType INT,
    mulitipleItemList VARCHAR(16000),
    categoryEnabled BIT DEFAULT 0)
RESULT (
    Item_ID INTEGER,
    {{ price_rule_columns() }})
BEGIN
    DECLARE customerJobType INT;
    DECLARE customerSalesRep INT;
    DECLARE customerClass INT;

    SELECT c.job_type_id, c.sales_rep_id, c.class_id
      INTO customerJobType, customerSalesRep, customerClass
      FROM ZVAdminGroup.abmc_customer_user AS c
     WHERE c.customer_id = customerId;
    SET customerJobType = ISNULL(customerJobType, 0);
    SET customerSalesRep = ISNULL(customerSalesRep, 0);

    SELECT i.item_id, r.*
      FROM ZVAdminGroup.abmc_item_user AS i,
           LATERAL (ZVAdminGroup.GetPriceRuleIDs(i.item_id, customerId, ISNULL(i.class_id, customerClass), -1,
                                                 customerSalesRep, customerJobType, '', report_Date, 0,
                                                 i.category_id, categoryEnabled)) AS r
     WHERE i.is_deleted_bool = 0
       AND i.is_delete_pending_bool = 0
       AND i.is_hidden_bool = 0
       -- ITEM_SERVICE, ITEM_INVENTORY, ITEM_ASSEMBLY, ITEM_PART, ITEM_CHARGES, ITEM_CATEGORY
       AND i.item_type IN (0, 1, 2, 3, 5, 6)
       {# Compared as text: an empty element would convert to 0, the type of services. #}
       AND (itemType = 0
            OR CAST(CASE itemType WHEN 1 THEN i.item_type WHEN 2 THEN i.item_id END AS VARCHAR(11))
               IN (SELECT TRIM(row_value) FROM sa_split_list(mulitipleItemList)));
END;
go
{{ grant_execute('GetCustomerItemPriceRuleIDs', 'ZVUserGroup') }}
