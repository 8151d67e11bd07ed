{# The amounts of a vendor by tax year and category. #}
{% from 'Macros/tables.sql' import comment_area, grant_table %}

CREATE TABLE ZVAdminGroup.abmc_vendor_tax (
    tax_year        INTEGER       NOT NULL,
    vendor_id       INTEGER       NOT NULL,
    category_id     INTEGER       NOT NULL,
    amount          NUMERIC(20,5) NOT NULL,
    company_id      INTEGER,
    db_modified_tms TIMESTAMP     NOT NULL,
    db_created_tms  TIMESTAMP     NOT NULL,
    PRIMARY KEY (tax_year, vendor_id, category_id),
    FOREIGN KEY fkey_vendor_id (vendor_id) REFERENCES ZVAdminGroup.abmc_vendor_user (vendor_id)
);
go
{{ grant_table('abmc_vendor_tax') }}
{{ comment_area('abmc_vendor_tax', 'TXN') }}
