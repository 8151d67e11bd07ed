{# The second form of the payroll year-to-date amounts, the filing status of forms, and details of payroll lines. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area, grant_table_listed, grant_table_owner_first %}
{% from 'Macros/payroll_ytd.sql' import create_payroll_ytd %}

{# An empty table is dropped and made again. A table with rows keeps them: the first form, of files from 75.13 to
   75.15, differs only in the name of its amount, and the creation and keys that follow then count as done. #}
IF EXISTS (SELECT 1 FROM SYS.SYSCOLUMNS WHERE creator = 'ZVAdminGroup' AND tname = 'es_payroll_ytd') THEN
    IF NOT EXISTS (SELECT 1 FROM ZVAdminGroup.es_payroll_ytd) THEN
        DROP TABLE ZVAdminGroup.es_payroll_ytd;
    ELSEIF EXISTS (SELECT 1 FROM SYS.SYSCOLUMNS
                    WHERE creator = 'ZVAdminGroup' AND tname = 'es_payroll_ytd' AND cname = 'tax_amount_amt') THEN
        ALTER TABLE ZVAdminGroup.es_payroll_ytd RENAME tax_amount_amt TO amount_amt;
    END IF;
END IF;
go
{{ create_payroll_ytd('amount_amt') }}

CREATE TABLE ZVAdminGroup.es_form_filing_status_hdr (
    form_filing_status_hdr_id     INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    country                       VARCHAR(5)   NOT NULL,
    employee_id                   INTEGER      NULL,
    year                          INTEGER      NOT NULL,
    form_id                       VARCHAR(100) NOT NULL,
    form_owner                    VARCHAR(5)   NOT NULL,
    form_period_begin             DATE         NULL,
    form_period_end               DATE         NULL,
    form_filing_status_hdr_abm_id VARCHAR(17)  NOT NULL,
    company_id                    INTEGER      NULL,
    db_created_tms                TIMESTAMP    NOT NULL,
    db_modified_tms               TIMESTAMP    NOT NULL,
    PRIMARY KEY (form_filing_status_hdr_id)
);
go
{{ add_foreign_key('es_form_filing_status_hdr', 'employee_id', 'es_employee',
                   name='es_form_filing_status_hdr_employee_id', not_null=true) }}
{{ comment_area('es_form_filing_status_hdr', 'PRL') }}
{{ grant_table_owner_first('es_form_filing_status_hdr') }}

CREATE TABLE ZVAdminGroup.es_form_filing_status_detail (
    form_filing_status_detail_id     INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    form_filing_status_hdr_id        INTEGER      NOT NULL,
    attr_id                          VARCHAR(200) NOT NULL,
    attr_value                       VARCHAR(200) NULL,
    form_filing_status_detail_abm_id VARCHAR(17)  NOT NULL,
    company_id                       INTEGER      NULL,
    db_created_tms                   TIMESTAMP    NOT NULL,
    db_modified_tms                  TIMESTAMP    NOT NULL,
    PRIMARY KEY (form_filing_status_detail_id)
);
go
{{ add_foreign_key('es_form_filing_status_detail', 'form_filing_status_hdr_id', 'es_form_filing_status_hdr',
                   name='es_form_filing_status_detail_form_filing_status_hdr_id', not_null=true) }}
{{ comment_area('es_form_filing_status_detail', 'PRL') }}
{{ grant_table_owner_first('es_form_filing_status_detail') }}

{% for line in ['paycheck_lineitem', 'liability_adjust_lineitem'] %}
{% set table = 'es_' ~ line ~ '_detail' %}
CREATE TABLE ZVAdminGroup.{{ table }} (
    {{ line }}_detail_id     INTEGER      NOT NULL DEFAULT AUTOINCREMENT,
    target_id                INTEGER      NOT NULL,
    datum_index              INTEGER      NOT NULL,
    datum_id                 VARCHAR(64)  NOT NULL,
    datum_type               VARCHAR(64)  NOT NULL,
    datum_value              VARCHAR(256) NOT NULL,
    datum_label              VARCHAR(64)  NULL,
    {{ line }}_detail_abm_id VARCHAR(17)  NOT NULL,
    company_id               INTEGER      NULL,
    db_created_tms           TIMESTAMP    NOT NULL,
    db_modified_tms          TIMESTAMP    NOT NULL,
    PRIMARY KEY ({{ line }}_detail_id)
);
go
{{ add_foreign_key(table, 'target_id', 'es_' ~ line, name=table ~ '_target_id', not_null=true) }}
{{ comment_area(table, 'PRL') }}
{{ grant_table_listed(table) }}
{% endfor %}
