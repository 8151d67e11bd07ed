{# The result columns of GetPriceRuleIDs, which GetCustomerItemPriceRuleIDs passes on. #}
{% macro price_rule_columns() %}
Price_Rule_ID INTEGER,
    Name VARCHAR(64),
    Price_Rule_Type SMALLINT,
    Round_Offset_Amt NUMERIC(20,5),
    Round_To_Amount_Amt NUMERIC(20,5),
    Rounding_Method_Type SMALLINT,
    Currency_Id INTEGER,
    Description VARCHAR(65),
    From_Date DATE,
    To_Date DATE,
    Qty_Low NUMERIC(20,5),
    Qty_Max NUMERIC(20,5),
    Calc_Price_Low NUMERIC(20,5),
    Calc_Price_Max NUMERIC(20,5),
    Calc_Method_Type SMALLINT,
    Value_Pct NUMERIC(20,5),
    Value_Amt NUMERIC(20,5),
    Unit_Id INTEGER,
    Is_Less_Cost_Bool BIT,
    Is_Exclusive_Bool BIT,
    Is_Hidden_Bool BIT
{%- endmacro %}
