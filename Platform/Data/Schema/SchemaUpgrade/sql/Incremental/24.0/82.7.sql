{# The markup preference of assemblies. #}
ALTER TABLE ZVAdminGroup.abmc_item_user ADD pref_assembly_markup SMALLINT NULL;
go
