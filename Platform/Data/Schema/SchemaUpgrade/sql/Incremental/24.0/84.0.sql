{# Spells a column's name in lower case. Names ignore case, so it takes a detour through another name. #}
BEGIN
    IF EXISTS (SELECT 1
                 FROM SYS.SYSCOLUMNS
                WHERE creator = 'ZVAdminGroup' AND tname = 'es_liability_payment_lineitem' AND cname = 'foo') THEN
        {# An earlier attempt stopped half-way. The values are in foo, and 63.0 may have added an empty column since. #}
        ALTER TABLE ZVAdminGroup.es_liability_payment_lineitem DROP employee_Id;
    ELSE
        ALTER TABLE ZVAdminGroup.es_liability_payment_lineitem RENAME employee_Id TO foo;
    END IF;
END;
go
ALTER TABLE ZVAdminGroup.es_liability_payment_lineitem RENAME foo TO employee_id;
go
