{# Statements 715 to 717: expenses beside those of the previous year, under the income panel's column names. #}
{% from 'Macros/Dashboard/postings.sql' import expense_types %}
{% from 'Macros/Dashboard/previous_year.sql' import comparison_procedure %}
{{ comparison_procedure('Insights_PrevYearExpenseComparisonSP', 'PYE', expense_types,
                        '#FiltersAccNamesPYE', '#AllAccNamesPYE', any_inventory_account=true) }}
