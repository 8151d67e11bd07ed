{# Finds the history of an item by target. #}
BEGIN
    CREATE INDEX IF NOT EXISTS idx_abmc_item_history_itemid_targetid
        ON ZVAdminGroup.abmc_item_history (item_id ASC, target_id ASC);
EXCEPTION
    WHEN OTHERS THEN
END;
go
