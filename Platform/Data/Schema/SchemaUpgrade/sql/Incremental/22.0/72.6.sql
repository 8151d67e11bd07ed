{# More room for what a document is attached to. #}
ALTER TABLE ZVAdminGroup.abmc_attached_doc MODIFY X_attached_to VARCHAR(300) NULL;
go
