{# Categories get a display order and need no name; new items start in category 1. #}
ALTER TABLE ZVAdminGroup.abmc_categories ADD display_index_next INTEGER NOT NULL DEFAULT 0;
go
ALTER TABLE ZVAdminGroup.abmc_categories MODIFY category_name NULL;
go
ALTER TABLE ZVAdminGroup.abmc_item_user MODIFY category_id INT NOT NULL DEFAULT 1;
go
