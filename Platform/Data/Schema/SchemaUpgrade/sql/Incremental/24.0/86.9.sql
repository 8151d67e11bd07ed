{# The order of the lines of a time sheet. #}
ALTER TABLE ZVAdminGroup.abmc_time_activity ADD time_activity_line_order INTEGER NULL;
go
