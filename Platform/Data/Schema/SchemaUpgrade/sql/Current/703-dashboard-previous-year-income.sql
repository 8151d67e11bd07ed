{# Statements 703 to 705: income beside that of the previous year. #}
{% from 'Macros/Dashboard/postings.sql' import income_types %}
{% from 'Macros/Dashboard/previous_year.sql' import comparison_procedure %}
{{ comparison_procedure('PYIncomeCompareSP', 'PYI', income_types, '#FiltersAccNames', '#AllAccNames') }}
