{# The group of all report users, and a group for each of their roles. #}
{% from 'Macros/group_users.sql' import for_each_user %}

GRANT CONNECT, GROUP TO ZVReportGroup;
go
GRANT MEMBERSHIP IN GROUP ZVReportGroup TO ZVReportAdminGroup;
go

{% for role in ['ZVPayrollGroup', 'ZVARGroup', 'ZVAPGroup', 'ZVAccountingGroup', 'ZVBankingGroup', 'ZVInventoryGroup'] %}
GRANT CONNECT, GROUP TO {{ role }};
go
GRANT MEMBERSHIP IN GROUP ZVReportGroup TO {{ role }};
go
{% endfor %}

{# "Already a member" would end the loop and count as done, leaving the remaining users out. #}
{% call for_each_user('ZVReportAdminGroup', unless_in='ZVReportGroup') %}
    'GRANT MEMBERSHIP IN GROUP ZVReportGroup TO ' || quotedUser
{% endcall %}
