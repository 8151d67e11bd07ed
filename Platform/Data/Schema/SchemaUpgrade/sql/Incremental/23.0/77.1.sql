{# Indexes for the year-to-date amounts and filed forms, and longer attribute values. #}
CREATE INDEX idx_es_payroll_ytd_comp_1
    ON ZVAdminGroup.es_payroll_ytd (period_year DESC, ytd_type DESC, employee_id DESC, payroll_item_id DESC);
go
CREATE INDEX idx_es_form_filing_status_hdr_comp_1
    ON ZVAdminGroup.es_form_filing_status_hdr (year DESC, form_id DESC, employee_id DESC);
go
ALTER TABLE ZVAdminGroup.es_form_filing_status_detail ALTER attr_value VARCHAR(2000);
go
