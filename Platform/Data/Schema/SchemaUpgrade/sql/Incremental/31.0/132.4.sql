{# A reminder set no longer needs a reminder target group. #}
ALTER TABLE ZVAdminGroup.abmc_transaction_reminder_set DROP FOREIGN KEY fkey_target_group_id;
go
