{# The kinds of transaction line that carry serial or lot numbers, each with its name in the verification log.
   A kind has the lines abmc_<kind>_lineitem, and abmc_<kind>_line_sn links them to abmc_sn. #}
{% set serial_kinds = {
    'bill': 'Bill',
    'check': 'Checks',
    'credit_cardcharge': 'Credit Card Charge',
    'credit_memo': 'Credit Memo',
    'inventory_adjust': 'Inventory Adjustment',
    'inventory_transfer': 'Inventory Transfer',
    'item_assembly': 'Item Assembly',
    'invoice': 'Invoice',
    'sales_receipt': 'Sales Receipt',
    'sales_order': 'Sales Order',
} %}

{# One statement: the server runs the caller's statements for each kind, which they name as <kind>. #}
{% macro for_each_kind() %}
BEGIN
    FOR kinds AS kindCursor NO SCROLL CURSOR FOR
        SELECT row_value AS ttype
          FROM sa_split_list('{{ serial_kinds | sort | join(',') }}')
         ORDER BY line_num
        FOR READ ONLY
    DO
        EXECUTE IMMEDIATE REPLACE('
            {{ caller() | trim | replace("'", "''") | indent(8) }}
        ', '<kind>', ttype);
    END FOR;
END;
go
{% endmacro %}
