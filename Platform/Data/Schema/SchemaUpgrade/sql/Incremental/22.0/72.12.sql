{# Drops a serial-number function, which the end of the upgrade creates anew. #}
DROP FUNCTION IF EXISTS ZVAdminGroup.fn_sn_composition;
go
