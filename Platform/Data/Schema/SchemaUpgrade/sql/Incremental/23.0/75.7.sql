{# The area code of the contact details of leads. #}
{% from 'Macros/tables.sql' import comment_area %}

{{ comment_area('lm_field_info', 'EDL') }}
