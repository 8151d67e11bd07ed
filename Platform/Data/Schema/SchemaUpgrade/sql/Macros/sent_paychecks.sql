{# Shared by steps 94.3 and 94.5. These are released: the output must never change. #}

{# One statement. A paycheck paid by direct deposit was recorded with the amount 0; it gets its net pay. #}
{% macro correct_amounts() %}
BEGIN
    DECLARE dbLocale INT;
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';

    SELECT CAST(sysinfo_value AS INT) INTO dbLocale FROM cf_sysinfo WHERE sysinfo_name = 'locale';

    -- Only in US files is type 11 the direct-deposit item.
    IF dbLocale = 0 THEN
        {# sent_date is stamped by every update that does not name it.
           A SUM that skips a NULL ends with a warning, which would stop the step. #}
        UPDATE ZVAdminGroup.abmc_sent_email
           SET transaction_amt = (SELECT ABS(SUM(line.amount_amt))
                                    FROM es_paycheck_lineitem AS line
                                   WHERE line.transaction_id = abmc_sent_email.transaction_id
                                     AND line.amount_amt IS NOT NULL
                                     AND line.payroll_item_id <> (SELECT item.payroll_item_id
                                                                    FROM es_payroll_item AS item
                                                                   WHERE item.type = 11)),
               sent_date = abmc_sent_email.sent_date
          FROM abmc_sent_email, es_paycheck_lineitem
         WHERE abmc_sent_email.transaction_amt = 0
           AND es_paycheck_lineitem.transaction_id = abmc_sent_email.transaction_id;
    END IF;
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
    WHEN OTHERS THEN
END;
go
{% endmacro %}
