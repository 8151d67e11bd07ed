{# The preferred note of a name; to begin with, its first. #}
ALTER TABLE ZVAdminGroup.abmc_notepad ADD preferred_note INTEGER NOT NULL DEFAULT 0;
go

BEGIN
    UPDATE ZVAdminGroup.abmc_notepad
       SET preferred_note = 1
     WHERE key_fld = 0 AND entity_type_id = 2;
END;
go
