{# The time by which paychecks are ordered; for existing ones, that of their last change. #}
BEGIN
    {# Adding the column commits, so it stays empty until filled: a second attempt then sees what is left to do. #}
    IF NOT EXISTS (SELECT 1
                     FROM SYS.SYSCOLUMNS
                    WHERE creator = 'ZVAdminGroup'
                      AND tname = 'es_paycheck_header'
                      AND cname = 'paycheck_order_tms') THEN
        ALTER TABLE ZVAdminGroup.es_paycheck_header ADD paycheck_order_tms TIMESTAMP NULL;
    END IF;

    {# Naming db_modified_tms keeps this update from counting as the last change. #}
    UPDATE ZVAdminGroup.es_paycheck_header
       SET paycheck_order_tms = db_modified_tms,
           db_modified_tms = db_modified_tms
     WHERE paycheck_order_tms IS NULL;

    ALTER TABLE ZVAdminGroup.es_paycheck_header ALTER paycheck_order_tms NOT NULL DEFAULT CURRENT UTC TIMESTAMP;
END;
go
