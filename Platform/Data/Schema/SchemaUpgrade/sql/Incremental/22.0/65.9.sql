{# The expiration date of serial and lot numbers, and the working list of their routines. #}
{% from 'Macros/tables.sql' import grant_table_owner_first %}

ALTER TABLE ZVAdminGroup.abmc_sn ADD expiration_date DATE NULL;
go

CREATE GLOBAL TEMPORARY TABLE IF NOT EXISTS ZVAdminGroup.t_sn (
    sn              VARCHAR(41),
    seq             INTEGER,
    delta_qty       INTEGER,
    expiration_date DATE
) NOT TRANSACTIONAL;
go
{{ grant_table_owner_first('t_sn') }}
