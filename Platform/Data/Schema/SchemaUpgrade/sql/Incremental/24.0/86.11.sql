{# Purchase lines name their sales rep as other tables do, and lose their job type. #}
{% for form in ['bill', 'check', 'credit_cardcharge'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem RENAME salesrep_id TO sales_rep_id;
go
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem DROP jobtype_id;
go
{% endfor %}
