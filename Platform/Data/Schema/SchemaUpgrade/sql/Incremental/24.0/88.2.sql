{# Finds the contacts of a name or lead. #}
CREATE INDEX idx_abmc_contacts_alternate_id ON ZVAdminGroup.abmc_contacts (alternate_id ASC);
go
