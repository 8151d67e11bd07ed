{# The update identifier of an attached document is a text. #}
ALTER TABLE ZVAdminGroup.abmc_attached_doc MODIFY oxw_update_id VARCHAR(15) NULL;
go
