{# Ties an assembly build to the build of its final assembly. #}
ALTER TABLE ZVAdminGroup.abmc_item_assembly_header ADD final_assembly_transaction_id INTEGER NULL;
go
