{# Names the entitlement to advanced reporting. #}
BEGIN
    DECLARE SQLE_NOTFOUND EXCEPTION FOR SQLSTATE '02000';

    UPDATE ZVAdminGroup.abmc_entitlement SET name = 'Ledgerfold Advanced Reporting' WHERE entitlement_id = 183;
EXCEPTION
    WHEN SQLE_NOTFOUND THEN
END;
go
