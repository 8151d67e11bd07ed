{# The time by which paychecks are ordered; for existing ones, that of their last change. #}
BEGIN
    ALTER TABLE ZVAdminGroup.es_paycheck_header
        ADD paycheck_order_tms TIMESTAMP NOT NULL DEFAULT CURRENT UTC TIMESTAMP;

    {# Naming db_modified_tms keeps this update from counting as the last change. #}
    UPDATE ZVAdminGroup.es_paycheck_header
       SET paycheck_order_tms = db_modified_tms,
           db_modified_tms = db_modified_tms;
END;
go
