{# The fields of UK real-time payroll reporting. #}
{% from 'Macros/tables.sql' import add_columns %}

{% call add_columns('es_employee_payroll') %}
    uk_country                   VARCHAR(35) NULL
    payroll_identifier           VARCHAR(35) NULL
    old_payroll_identifier       VARCHAR(35) NULL
    passport_number              VARCHAR(35) NULL
    is_irregular_employment_bool BIT         NOT NULL DEFAULT 0
    starting_declaration         SMALLINT    NULL
    is_eea_comm_citizen_bool     BIT         NOT NULL DEFAULT 0
    is_epm6_bool                 BIT         NOT NULL DEFAULT 0
    hours_worked                 SMALLINT    NULL
    is_seconded_indicator_bool   BIT         NOT NULL DEFAULT 0
    seconded_stay_period         SMALLINT    NULL
{% endcall %}

{% call add_columns('es_employee_sxp_event') %}
    aspp_partner_nino      VARCHAR(9)  NULL
    aspp_partner_forename1 VARCHAR(35) NULL
    aspp_partner_forename2 VARCHAR(35) NULL
    aspp_partner_initials  VARCHAR(5)  NULL
    aspp_partner_surname   VARCHAR(35) NULL
{% endcall %}

ALTER TABLE ZVAdminGroup.es_employee_payroll ADD uk_country_choice SMALLINT NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD starter_info_submitted_date DATE NULL;
go
ALTER TABLE ZVAdminGroup.es_paycheck_header ADD rti_submission_date DATE NULL;
go
ALTER TABLE ZVAdminGroup.es_employee_payroll ADD leaver_info_submitted_date DATE NULL;
go
