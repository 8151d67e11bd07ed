{# Sales rep and job type on purchase lines. #}
{% for form in ['bill', 'check', 'credit_cardcharge'] %}
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem ADD salesrep_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem ADD jobtype_id INTEGER NULL;
go
{% endfor %}
