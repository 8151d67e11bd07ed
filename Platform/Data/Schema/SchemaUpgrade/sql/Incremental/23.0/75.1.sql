{# A site may hold bins, which are sites one level down. #}
{% from 'Macros/tables.sql' import add_foreign_key %}

ALTER TABLE ZVAdminGroup.abmc_site ADD parent_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.abmc_site ADD sublevel SMALLINT NOT NULL DEFAULT 0 CHECK (sublevel <= 1);
go
{{ add_foreign_key('abmc_site', 'parent_id', 'abmc_site', parent_column='site_id') }}
