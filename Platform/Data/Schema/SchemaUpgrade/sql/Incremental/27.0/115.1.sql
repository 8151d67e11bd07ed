{# The unit of an audited line. #}
ALTER TABLE ZVAdminGroup.abmc_audit_lineitem ADD unit_abbr VARCHAR(32) NULL;
go
