{# Statements 739 and 740: functions over the hierarchical lists, which are at most five levels deep. #}

CREATE OR REPLACE FUNCTION ZVAdminGroup.GetTotalBalance(IN entityId INTEGER, IN listType VARCHAR(20))
RETURNS NUMERIC(20,5)
BEGIN
    DECLARE totalBalance NUMERIC(20,5);
    SET totalBalance = 0;

{% for list, balance in [('account', 'ending_balance_amt'), ('customer', 'end_balance_amt')] %}
    {% set tree, key = 'abmc_%s_user' % list, list ~ '_id' %}
    {{ 'IF' if loop.first else 'ELSEIF' }} listType = '{{ list }}' THEN
        SELECT SUM(b.{{ balance }})
          INTO totalBalance
          FROM ZVAdminGroup.abmc_{{ list }}_internal AS b
         WHERE b.{{ key }} IN (
               SELECT t0.{{ key }}
                 FROM ZVAdminGroup.{{ tree }} AS t0
                WHERE t0.{{ key }} = entityId
    {% for depth in range(1, 5) %}
               UNION ALL
               SELECT t{{ depth }}.{{ key }}
                 FROM ZVAdminGroup.{{ tree }} AS t1
        {% for n in range(2, depth + 1) %}
                 JOIN ZVAdminGroup.{{ tree }} AS t{{ n }} ON t{{ n }}.parent_id = t{{ n - 1 }}.{{ key }}
        {% endfor %}
                WHERE t1.parent_id = entityId{{ ');' if loop.last }}
    {% endfor %}
{% endfor %}
    END IF;

    RETURN totalBalance;
END
go

{% set lists = [
    ('account', 'abmc_account_user', 'account_id'),
    ('class', 'abmc_class', 'class_id'),
    ('customer', 'abmc_customer_user', 'customer_id'),
    ('item', 'abmc_item_user', 'item_id'),
    ('site', 'abmc_site', 'site_id'),
    ('customertype', 'abmc_customer_type', 'customer_type_id'),
    ('jobtype', 'abmc_job_type', 'job_type_id'),
    ('vendortype', 'abmc_vendor_type', 'vendor_type_id')] %}

{# The names from t<depth> down to the entry t1. #}
{% macro path(depth) -%}
{% for n in range(depth, 0, -1) %}t{{ n }}.name{{ " || ':' || " if not loop.last }}{% endfor %}
{%- endmacro %}

CREATE OR REPLACE FUNCTION ZVAdminGroup.GetFullPathName(IN entityId INTEGER, IN listType VARCHAR(20))
RETURNS VARCHAR(200)
BEGIN
    DECLARE fullPath LONG VARCHAR;

{% for list, table, key in lists %}
    {{ 'IF' if loop.first else 'ELSEIF' }} listType = '{{ list }}' THEN
        SELECT CASE
    {% for depth in range(1, 5) %}
               WHEN COALESCE(t{{ depth }}.parent_id, 0) = 0 THEN {{ path(depth) }}
    {% endfor %}
               ELSE {{ path(5) }} END
          INTO fullPath
          FROM ZVAdminGroup.{{ table }} AS t1
    {% for n in range(2, 6) %}
          LEFT OUTER JOIN ZVAdminGroup.{{ table }} AS t{{ n }} ON t{{ n }}.{{ key }} = t{{ n - 1 }}.parent_id
    {% endfor %}
         WHERE t1.{{ key }} = entityId;
{% endfor %}
    END IF;

    -- Five long names do not fit the result, and an error would take the calling view with it.
    RETURN LEFT(fullPath, 200);
END
go
