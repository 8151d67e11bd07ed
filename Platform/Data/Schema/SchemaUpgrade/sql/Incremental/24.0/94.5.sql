{# Repeats 94.3 for the pre-release files that ran an earlier form of it. #}
{% from 'Macros/sent_paychecks.sql' import correct_amounts %}

-- The block of 94.3 again, for files that ran an earlier form of it.
{{ correct_amounts() }}
