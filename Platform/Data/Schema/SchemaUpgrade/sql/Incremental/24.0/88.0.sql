{# A note records the kind of its record in a column of its own, no longer in the record number. #}
ALTER TABLE ZVAdminGroup.abmc_notepad DELETE PRIMARY KEY;
go
ALTER TABLE ZVAdminGroup.abmc_notepad ADD entity_type_id INTEGER NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_notepad ADD PRIMARY KEY (key_fld, rec_num, entity_type_id);
go

{# Kind 0 means "not converted yet": a second attempt would otherwise take a converted number for one of kind 2. #}
-- 50331648 is 3 * 2^24, the offset of the records of kind 3.
BEGIN
    UPDATE ZVAdminGroup.abmc_notepad
       SET entity_type_id = '2'
     WHERE entity_type_id = 0 AND rec_num < 50331648;

    UPDATE ZVAdminGroup.abmc_notepad
       SET entity_type_id = '3',
           rec_num = rec_num - 50331648
     WHERE entity_type_id = 0 AND rec_num >= 50331648;
END;
go
