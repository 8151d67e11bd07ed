{# Corrects the amount recorded for e-mailed paychecks. #}
{% from 'Macros/sent_paychecks.sql' import correct_amounts %}

{{ correct_amounts() }}
