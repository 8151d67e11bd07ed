{# Audit lines list their serial numbers; statement charges carry none. #}
ALTER TABLE ZVAdminGroup.abmc_audit_lineitem ADD sn_list VARCHAR(4096);
go
DROP TABLE IF EXISTS ZVAdminGroup.abmc_statement_charge_line_sn;
go
