{# The aliases of online banking. Step 39.7 creates the same table. #}
{% from 'Macros/tables.sql' import grant_table %}

CREATE TABLE ZVAdminGroup.I_OLB_ALIASES (
    key_fld   VARCHAR(256)     NOT NULL,
    rec_num   INTEGER          NOT NULL,
    data_size INTEGER          NOT NULL,
    data_fld  VARBINARY(32767) NOT NULL,
    PRIMARY KEY (key_fld, rec_num)
);
go
{{ grant_table('I_OLB_ALIASES') }}
