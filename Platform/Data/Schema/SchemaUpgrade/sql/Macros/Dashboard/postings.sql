{# Where the dashboards find what was posted to an account. #}

{% set income_types = '10, 13' %}
{% set expense_types = '11, 12, 14' %}

{# Line table: its table of inventory lines, and whether its lines can name an item. #}
{% set line_tables = {
    'abmc_bill_ccard_lineitem':         (none,                                        false),
    'abmc_bill_check_lineitem':         (none,                                        false),
    'abmc_bill_lineitem':               ('abmc_bill_inventory_lineitem',              true),
    'abmc_check_lineitem':              ('abmc_check_inventory_lineitem',             true),
    'abmc_credit_cardcharge_lineitem':  ('abmc_credit_cardcharge_inventory_lineitem', true),
    'abmc_credit_memo_lineitem':        ('abmc_credit_memo_inventory_lineitem',       true),
    'abmc_customer_refund_lineitem':    (none,                                        false),
    'abmc_deposit_lineitem':            (none,                                        false),
    'abmc_general_journal_lineitem':    ('abmc_general_journal_inventory_lineitem',   true),
    'abmc_inventory_adjust_lineitem':   ('abmc_inventory_adjust_inventory_lineitem',  true),
    'abmc_inventory_transfer_lineitem': (none,                                        true),
    'abmc_invoice_lineitem':            ('abmc_invoice_inventory_lineitem',           true),
    'abmc_item_assembly_lineitem':      ('abmc_item_assembly_inventory_lineitem',     true),
    'abmc_received_payment_lineitem':   (none,                                        false),
    'abmc_sales_receipt_lineitem':      ('abmc_sale_receipt_inventory_lineitem',      true),
    'abmc_statement_charge_lineitem':   ('abmc_statement_charge_inventory_lineitem',  true),
    'abmc_transfer_lineitem':           (none,                                        false),
    'es_liability_adjust_lineitem':     (none,                                        false),
    'es_liability_payment_lineitem':    (none,                                        false),
    'es_paycheck_lineitem':             (none,                                        true),
} %}

{# The condition that line l of `table` is in the books. Each payroll table has only one of the two flags. #}
{% macro posted(table) %}
{% if table == 'es_liability_payment_lineitem' %}
l.is_memorized_transaction_bool = 0
{%- elif table.startswith('es_') %}
l.is_no_post_bool = 0
{%- else %}
l.is_no_post_bool = 0 AND l.is_memorized_transaction_bool = 0
{%- endif %}
{% endmacro %}

{% set in_period = 'BETWEEN @StartDate AND @EndDate' %}

{# A FROM clause: the postings p whose date meets `dates`, each with its account a. With `item_types`, p.item_type is
   NULL for a line without an item, and 0 for a kind of line that never has one. #}
{% macro from_postings(dates=in_period, item_types=false) %}
      FROM (
        {% for table, (inventory_table, has_items) in line_tables.items() %}
            {% set first_table = loop.first %}
            {% for source in (['i', 'l'] if inventory_table else ['l']) %}
                {% if not (first_table and loop.first) %}
            UNION ALL
                {% endif %}
            SELECT {{ source }}.account_id,
                   {{ source }}.amount_amt,
                   l.transaction_date,
                {% if item_types %}
                   {{ 't.item_type' if has_items else '0 AS item_type' }},
                {% endif %}
                   {{ 1 if source == 'i' else 0 }} AS is_inventory_line
              FROM ZVAdminGroup.{{ table }} AS l
                {% if source == 'i' %}
              JOIN ZVAdminGroup.{{ inventory_table }} AS i ON i.target_id = l.target_id
                {% endif %}
                {% if item_types and has_items %}
              LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS t ON t.item_id = l.item_id
                {% endif %}
             WHERE l.transaction_date {{ dates }}
               AND {{ posted(table) }}
            {% endfor %}
        {% endfor %}
           ) AS p
      JOIN ZVAdminGroup.abmc_account_user AS a ON a.account_id = p.account_id
{%- endmacro %}

{% macro create_staging(table) %}
    CREATE TABLE {{ table }} (
        accnt_type       INT NULL,
        parent_id        INT NULL,
        account_id       INT NULL,
        amount_amt       DECIMAL NULL,
        transaction_date DATE NULL
    )
{%- endmacro %}

{# Loads the postings from @StartDate to @EndDate on accounts of the given types. #}
{% macro stage(table, types) %}
    INSERT INTO {{ table }} (accnt_type, parent_id, account_id, amount_amt, transaction_date)
    SELECT a.type, a.parent_id, p.account_id, p.amount_amt, p.transaction_date
{{ from_postings() }}
     WHERE a.type IN ({{ types }})
{%- endmacro %}

{# The condition that line l of `table` is posted in the period and that its item i counts in sales: a service, a part,
   an assembly, another charge or a discount. #}
{% macro item_sold(table) -%}
l.transaction_date {{ in_period }}
       AND {{ posted(table) }}
       AND l.item_id <> 0
       AND i.item_type IN (0, 1, 2, 3, 5, 8)
{%- endmacro %}
