{# Preference data by key. A second attempt that finds the row still sets the comment. #}
{% from 'Macros/tables.sql' import grant_table %}

CREATE TABLE ZVAdminGroup.abmc_pref_data (
    key_fld VARCHAR(1024) NOT NULL,
    data_fld VARCHAR(32000) NOT NULL,
    PRIMARY KEY (key_fld)
);
go
{{ grant_table('abmc_pref_data') }}

BEGIN
    INSERT INTO ZVAdminGroup.abmc_pref_data (key_fld, data_fld) ON EXISTING SKIP VALUES ('Vaskor:Payments:PreMFA', '');
    COMMENT ON TABLE ZVAdminGroup.abmc_pref_data IS 'SCHEMAGEN PREFIX=EDL;';
EXCEPTION
    WHEN OTHERS THEN
END;
go
