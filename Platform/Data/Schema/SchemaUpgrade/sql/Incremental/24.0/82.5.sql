{# Sales rep and job type on purchase lines. #}
{% for form in ['bill', 'check', 'credit_cardcharge'] %}
{# An earlier attempt may have come as far as 86.11, which renames the column. #}
IF NOT EXISTS (SELECT 1
                 FROM SYS.SYSCOLUMNS
                WHERE creator = 'ZVAdminGroup' AND tname = 'abmc_{{ form }}_lineitem' AND cname = 'sales_rep_id') THEN
    ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem ADD salesrep_id INTEGER NULL;
END IF;
go
ALTER TABLE ZVAdminGroup.abmc_{{ form }}_lineitem ADD jobtype_id INTEGER NULL;
go
{% endfor %}
