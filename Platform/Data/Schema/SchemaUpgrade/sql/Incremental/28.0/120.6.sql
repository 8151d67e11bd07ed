{# The password of an unattended user takes 512 bytes. #}
ALTER TABLE ZVAdminGroup.abmc_unattended_user MODIFY password BINARY(512);
go
