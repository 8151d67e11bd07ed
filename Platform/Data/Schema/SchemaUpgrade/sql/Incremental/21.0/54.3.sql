{# Drops an index of the preference values. #}
-- Withdraws SV_ZV_1_200_TashkVS2008 of release 20.0: the index is not needed after all.
BEGIN
    DECLARE SQLE_INDEX_NOT_FOUND EXCEPTION FOR SQLSTATE '52W03';
    DROP INDEX idx_cf_pref_attribute_value_comp_1;
EXCEPTION
    WHEN SQLE_INDEX_NOT_FOUND THEN
END;
go
