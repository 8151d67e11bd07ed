{# Drops two retired report views. #}
DROP VIEW IF EXISTS ZVReportAdminGroup.v_invoice_header;
go
DROP VIEW IF EXISTS ZVReportAdminGroup.v_invoice_header_lineitem;
go
