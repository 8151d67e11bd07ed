{# Audit lines keep the site's name, and may outlive the site. #}
ALTER TABLE ZVAdminGroup.abmc_audit_lineitem ADD site_name VARCHAR(32) NULL;
go
ALTER TABLE ZVAdminGroup.abmc_audit_lineitem DROP FOREIGN KEY fkey_site_id;
go
