{# The first form of the payroll year-to-date amounts. #}
{% from 'Macros/payroll_ytd.sql' import create_payroll_ytd %}

{{ create_payroll_ytd('tax_amount_amt') }}
