{# Additional lines of a vendor's T4A form. #}
{% from 'Macros/tables.sql' import comment_area, grant_table_listed %}

CREATE TABLE ZVAdminGroup.abmc_vendor_t4a_additional_data (
    abm_id VARCHAR(17) NOT NULL DEFAULT '',
    box_id VARCHAR(4) NOT NULL,
    description VARCHAR(30) NULL,
    amount NUMERIC(20,2) NULL,
    serial_num INTEGER NOT NULL,
    vendor_id INTEGER NOT NULL,
    tax_year INTEGER NOT NULL,
    submit_reference_id VARCHAR(12) NOT NULL,
    form_type INTEGER NOT NULL,
    is_fiscal_year_end BIT NOT NULL
);
go
{{ comment_area('abmc_vendor_t4a_additional_data', 'T4A') }}
{{ grant_table_listed('abmc_vendor_t4a_additional_data') }}
ALTER TABLE ZVAdminGroup.abmc_vendor_t4a_additional_data
    ADD CONSTRAINT abmc_vend NOT NULL
        FOREIGN KEY (vendor_id, tax_year, submit_reference_id, form_type, is_fiscal_year_end)
        REFERENCES ZVAdminGroup.abmc_vendor_eoy_form
            (vendor_id, tax_year, submit_reference_id, form_type, is_fiscal_year_end);
go
ALTER TABLE ZVAdminGroup.abmc_vendor_t4a_additional_data
    ADD PRIMARY KEY (vendor_id, box_id, serial_num, tax_year, submit_reference_id, is_fiscal_year_end, form_type);
go
