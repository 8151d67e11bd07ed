{# The role of a contact: 0 additional, 1 primary, 2 secondary. #}
ALTER TABLE ZVAdminGroup.abmc_contacts ADD additional_contacts_type SMALLINT NOT NULL DEFAULT 0;
go
