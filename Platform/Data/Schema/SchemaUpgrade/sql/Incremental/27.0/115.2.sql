{# New attributes for one entitlement. #}
BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';

    UPDATE ZVAdminGroup.abmc_entitlement SET attributes_id = 125 WHERE entitlement_id = 20;
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go
