{# Restores the foreign keys that 83.1 took away with the primary key of the price rules. #}
{% from 'Macros/price_rule_tables.sql' import rule_key %}

{{ rule_key('abmc_price_rule_scope') }}
{{ rule_key('abmc_price_rule_item') }}
