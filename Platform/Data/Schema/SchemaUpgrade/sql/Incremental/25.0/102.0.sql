{# Retires an entitlement. #}
BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';

    DELETE FROM ZVAdminGroup.abmc_entitlement WHERE entitlement_id = 134;
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go
