{# A rich description for to-dos. #}
ALTER TABLE ZVAdminGroup.abmc_todo ADD rich_desc VARCHAR(3000) NULL;
go
